// Stands in for System.Web, which this platform lacks: the request, session and
// user that generated classes and the project's template classes read.
using System.Security.Principal;

namespace System.Web
{
    public sealed class HttpContext
    {
        public static HttpContext Current { get; set; }
        public SessionState.HttpSessionState Session { get; } = new SessionState.HttpSessionState();
        public HttpRequest Request { get; } = new HttpRequest();
        public IPrincipal User { get; set; }
    }

    public sealed class HttpRequest
    {
        public string RawUrl { get; set; } = "";
        public string ApplicationPath { get; set; } = "";
        public Uri Url { get; set; }
    }

    public sealed class HttpServerUtility
    {
        public string MapPath(string path) => path;
    }
}

namespace System.Web.SessionState
{
    public sealed class HttpSessionState
    {
        private readonly System.Collections.Generic.Dictionary<string, object> items = new();
        public object this[string name]
        {
            get => items.TryGetValue(name, out object value) ? value : null;
            set => items[name] = value;
        }
    }
}
