-- The rows every check starts from, loaded before each check (the checks change
-- them). Texts that a literal in SQL text gets wrong: an apostrophe, a trailing
-- backslash, characters whose UTF-16 low byte is an apostrophe (Ч U+0427, 大 U+5927),
-- letters outside ASCII; a midnight timestamp; NULL in every nullable column.
DELETE FROM "Order Details";
DELETE FROM "Orders";
DELETE FROM "Warehouses";
DELETE FROM "Umsätze";

INSERT INTO "Warehouses" ("WarehouseId", "City", "Group") VALUES
  (1, 'Lyon', 'north'),
  (2, 'São Paulo', NULL),
  (3, 'Москва', 'east');

INSERT INTO "Orders" ("OrderId", "Customer", "Date", "Total", "PlacedAt", "Paid", "ParentId", "FromWarehouse", "ToWarehouse") VALUES
  (1, 'Café du Coin', '2024-03-05', 1234.56, '2024-03-05 14:30:00', TRUE, NULL, 1, 2),
  (2, 'O''Brien', '2024-01-31', 80.00, '2024-01-31 00:00:00', FALSE, 1, 1, 1),
  (3, 'abc\', '2024-12-01', 0.10, '2023-12-31 23:59:59', TRUE, 1, 2, 3),
  (4, 'Ч', '2023-07-14', 99999.99, '2023-07-14 08:00:00', FALSE, NULL, 3, 3),
  (5, 'São Paulo', '2024-03-05', 1234.56, NULL, NULL, 2, NULL, NULL),
  (6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 'x', '2022-02-28', 7.00, '2022-02-28 12:00:00', FALSE, NULL, 2, 2),
  (8, 'Umsätze 東京 大', '2024-03-05', 12.50, '2024-03-05 09:15:00', TRUE, 4, 1, 3);

INSERT INTO "Order Details" ("OrderId", "LineNo", "Product", "Quantity", "Unit Price") VALUES
  (1, 1, 'Tea', 2, 4.50),
  (1, 2, 'Cup', 1, 12.00),
  (2, 1, 'Tea', 5, 4.50),
  (3, 1, 'Mug', 1, NULL),
  (3, 2, 'Tea', 1, 4.50),
  (8, 1, 'Grüner Tee', 3, 9.99);

INSERT INTO "Umsätze" ("Jahr", "Straße", "Größe") VALUES
  (2023, 'Hauptstraße 5', 1.50),
  (2024, NULL, 1234.56);
