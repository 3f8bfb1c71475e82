-- The ledger on MariaDB (loaded with ANSI_QUOTES): names that need quoting (a
-- space, a keyword, mixed case, non-ASCII letters), a composite key, a
-- self-reference, two keys between one pair of tables, and columns of every kind
-- the checks judge. Rows: rows.sql.
CREATE TABLE "Warehouses" (
  "WarehouseId" integer NOT NULL PRIMARY KEY,
  "City"        varchar(40) NOT NULL,
  "Group"       varchar(10)
);

CREATE TABLE "Orders" (
  "OrderId"       integer NOT NULL PRIMARY KEY,
  "Customer"      varchar(60),
  "Date"          date,
  "Total"         decimal(12,2),
  "PlacedAt"      datetime,
  "Paid"          boolean,
  "ParentId"      integer REFERENCES "Orders" ("OrderId"),
  "FromWarehouse" integer REFERENCES "Warehouses" ("WarehouseId"),
  "ToWarehouse"   integer REFERENCES "Warehouses" ("WarehouseId")
);

CREATE TABLE "Order Details" (
  "OrderId"    integer NOT NULL REFERENCES "Orders" ("OrderId"),
  "LineNo"     integer NOT NULL,
  "Product"    varchar(60) NOT NULL,
  "Quantity"   integer NOT NULL,
  "Unit Price" decimal(10,2),
  PRIMARY KEY ("OrderId", "LineNo")
);

CREATE TABLE "Umsätze" (
  "Jahr"   integer NOT NULL PRIMARY KEY,
  "Straße" varchar(40),
  "Größe"  decimal(10,2)
);
