// Stands in for System.Data.OracleClient, which the package registry does not
// serve for this platform: generated code only creates the connection object, so
// that is all there is, and using it fails.
using System;
using System.Data;
using System.Data.Common;

namespace System.Data.OracleClient
{
    public sealed class OracleConnection : DbConnection
    {
        public override string ConnectionString { get; set; } = "";
        public override string Database => "";
        public override string DataSource => "";
        public override string ServerVersion => "";
        public override ConnectionState State => ConnectionState.Closed;
        public override void ChangeDatabase(string databaseName) => throw Missing();
        public override void Close() { }
        public override void Open() => throw Missing();
        protected override DbTransaction BeginDbTransaction(IsolationLevel isolationLevel) => throw Missing();
        protected override DbCommand CreateDbCommand() => throw Missing();

        private static PlatformNotSupportedException Missing() =>
            new PlatformNotSupportedException("System.Data.OracleClient stand-in");
    }
}
