#pragma once

#include <map>
#include <string>

struct SymbolInfoTag;

/// How some machines' symbols look: the order in which their layouts are drawn, and the three medals that
/// a bonus symbol may be.
class SymbolTables {
public:
    void setSymbolZorder(std::map<std::string, int> table) { m_zOrders = std::move(table); }
    /// 0 for a layout that is not listed. A name without a dot gets ".ccbi".
    int getSymbolZorder(const std::string& name) const;
    /// At least 0; -1 without a table.
    int getSymbolMaxZorder() const;
    void reset() { m_zOrders.clear(); }

    /// The layout of gold (0), silver or copper; empty for anything else.
    static std::string getBonusTypeName(int kind);
    /// A bonus symbol as a medal drawn at random; any other symbol as it is.
    static SymbolInfoTag changeBonusCCBName(const SymbolInfoTag& info);
    static SymbolInfoTag getBonusCCBNameByType(int kind);

private:
    std::map<std::string, int> m_zOrders;
};
