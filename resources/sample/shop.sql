-- Sample database: a small shop. Built into build/sample/shop.db at build time.
PRAGMA foreign_keys = ON;

CREATE TABLE CATEGORIES (
  CATEGORY_ID   integer NOT NULL PRIMARY KEY,
  NAME          varchar(40) NOT NULL,
  DESCRIPTION   text
);

CREATE TABLE PRODUCTS (
  PRODUCT_ID    integer NOT NULL PRIMARY KEY,
  CATEGORY_ID   integer NOT NULL REFERENCES CATEGORIES (CATEGORY_ID),
  NAME          varchar(60) NOT NULL,
  UNIT_PRICE    money NOT NULL,
  WEIGHT_KG     double,
  IN_STOCK      smallint NOT NULL DEFAULT 1,
  ADDED_ON      date
);

CREATE TABLE EMPLOYEES (
  EMPLOYEE_ID      integer NOT NULL PRIMARY KEY,
  MANAGER_ID       integer REFERENCES EMPLOYEES (EMPLOYEE_ID),
  FIRST_NAME       varchar(30) NOT NULL,
  LAST_NAME        varchar(30) NOT NULL,
  HIRED_ON         date,
  CREATED_BY_LOGIN varchar(30),
  UPDATED_BY_LOGIN varchar(30)
);

CREATE TABLE CUSTOMERS (
  CUSTOMER_ID   integer NOT NULL PRIMARY KEY,
  NAME          varchar(60) NOT NULL,
  EMAIL         varchar(80),
  CITY          varchar(40),
  CREDIT_LIMIT  numeric(12,2),
  CREATED_AT    timestamp
);

CREATE TABLE ORDERS (
  ORDER_ID      integer NOT NULL PRIMARY KEY,
  CUSTOMER_ID   integer NOT NULL REFERENCES CUSTOMERS (CUSTOMER_ID),
  EMPLOYEE_ID   integer REFERENCES EMPLOYEES (EMPLOYEE_ID),
  ORDERED_ON    date NOT NULL,
  STATUS        varchar(12) NOT NULL DEFAULT 'NEW',
  NOTES         text
);

CREATE TABLE ORDER_LINES (
  ORDER_ID      integer NOT NULL REFERENCES ORDERS (ORDER_ID),
  LINE_NO       integer NOT NULL,
  PRODUCT_ID    integer NOT NULL REFERENCES PRODUCTS (PRODUCT_ID),
  QUANTITY      integer NOT NULL,
  LINE_PRICE    money NOT NULL,
  PRIMARY KEY (ORDER_ID, LINE_NO)
);

CREATE TABLE WAREHOUSES (
  WAREHOUSE_ID  integer NOT NULL PRIMARY KEY,
  CITY          varchar(40) NOT NULL
);

-- Two foreign keys to the same table.
CREATE TABLE TRANSFERS (
  TRANSFER_ID        integer NOT NULL PRIMARY KEY,
  FROM_WAREHOUSE_ID  integer NOT NULL REFERENCES WAREHOUSES (WAREHOUSE_ID),
  TO_WAREHOUSE_ID    integer NOT NULL REFERENCES WAREHOUSES (WAREHOUSE_ID),
  PRODUCT_ID         integer NOT NULL REFERENCES PRODUCTS (PRODUCT_ID),
  QUANTITY           integer NOT NULL,
  SENT_ON            timestamp
);

CREATE VIEW ORDER_TOTALS AS
  SELECT o.ORDER_ID, o.CUSTOMER_ID, SUM(l.QUANTITY * l.LINE_PRICE) AS TOTAL
  FROM ORDERS o JOIN ORDER_LINES l ON l.ORDER_ID = o.ORDER_ID
  GROUP BY o.ORDER_ID, o.CUSTOMER_ID;

INSERT INTO CATEGORIES VALUES (1, 'Tea', 'Leaves and blends'), (2, 'Coffee', 'Beans'), (3, 'Cups', NULL);
INSERT INTO PRODUCTS VALUES
  (1, 1, 'Earl Grey', 4.50, 0.25, 1, '2024-01-10'),
  (2, 1, 'Sencha', 6.20, 0.10, 1, '2024-02-01'),
  (3, 2, 'Moka Sidamo', 8.90, 0.50, 1, '2024-02-15'),
  (4, 3, 'Porcelain cup', 12.00, 0.30, 0, '2024-03-01');
INSERT INTO EMPLOYEES VALUES
  (1, NULL, 'Ana', 'Lopes', '2019-04-01', 'admin', NULL),
  (2, 1, 'Marc', 'Dubois', '2021-09-15', 'admin', 'ana'),
  (3, 1, 'Léa', 'Martin', '2023-01-03', 'ana', NULL);
INSERT INTO CUSTOMERS VALUES
  (1, 'Café du Coin', 'contact@cafeducoin.example', 'Lyon', 1500.00, '2024-01-05 09:30:00'),
  (2, 'O''Brien Teas', 'hello@obrien.example', 'Dublin', 800.00, '2024-02-11 14:00:00');
INSERT INTO ORDERS VALUES
  (1, 1, 2, '2024-03-02', 'SHIPPED', NULL),
  (2, 2, 3, '2024-03-05', 'NEW', 'Call before delivery');
INSERT INTO ORDER_LINES VALUES (1, 1, 1, 10, 45.00), (1, 2, 4, 6, 72.00), (2, 1, 2, 5, 31.00);
INSERT INTO WAREHOUSES VALUES (1, 'Lyon'), (2, 'Dublin');
INSERT INTO TRANSFERS VALUES (1, 1, 2, 3, 20, '2024-03-01 08:00:00');
