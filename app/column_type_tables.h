#pragma once

#include <QString>

#include <array>
#include <optional>

namespace orvala {

// The five type-name tables the generators read, indexed by ADO data type code.
enum class ColumnTypeTable { VbTypeName, SqlLiteralOpen, SqlLiteralClose, NetTypeName, EditTypeName };

class ColumnTypeTables {
public:
    static constexpr int kSlots = 301;

    // Sets exactly the slots the generators rely on; every other slot stays empty.
    void fill();

    // nullopt means "no slot": the code lies outside 0..300.
    std::optional<QString> lookup(ColumnTypeTable table, int code) const;

private:
    std::array<std::array<QString, kSlots>, 5> slots_;
};

} // namespace orvala
