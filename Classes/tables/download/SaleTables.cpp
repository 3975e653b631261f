/*
 * Reads the sale tables: one file with all sales as blocks of rows, one control table that lists
 * the sales with their archives, and one file for each sale. The block table is walked by
 * SaleBlockReader, and its sorted result is handed on through FeatureCalls. The control table must
 * be parsed before a sale's own file, which is tied to it by the index of its row. Malformed rows
 * or blocks are dropped one by one, so that the rest of a table still counts.
 */
#include "engine/core/Log.h"
#include "tables/LabelledRow.h"
#include "tables/download/DownloadedTables.h"
#include "util/FeatureCalls.h"
#include "util/SafePath.h"

#include <algorithm>

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
/// Far above any real package, and low enough that the VIP bonus, a percentage of its coins, adds up within
/// 64 bits.
constexpr std::int64_t kLargestPackage = 1'000'000'000'000'000;

/// A thousandfold, far past any real sale, and low enough that the VIP bonus and the store's special offer
/// added to it stay within an int.
constexpr int kLargestBonusPercent = 100'000;

// Zero is allowed; the upper limit itself still passes.
bool isPackageAmount(std::int64_t amount) {
    return amount >= 0 && amount <= kLargestPackage;
}

/// A bonus names its package by currency and letter: "CoinA" to "CoinF", "DiamondA" to "DiamondF".
int goodsCodeOf(const std::string& kind, char package) {
    // The letter's position is the tier, so 'A' is 0 and 'C' is 2. An unknown letter or kind gives
    // -1.
    constexpr std::string_view kPackages = "ABCDEF";
    const std::size_t tier = kPackages.find(package);
    if (tier == std::string_view::npos ||
        (kind != "Coin" && kind != "Diamond")) { // key-literal: a goods kind
        return -1;
    }
    return FeatureCalls::ask(FeatureCalls::shared().packageCode, kind == "Coin", static_cast<int>(tier));
}

/// Reads a list such as "CoinA:20;DiamondC:15".
std::vector<SaleGoodsInfo> parseSaleInfo(std::string_view cell) {
    std::vector<SaleGoodsInfo> goods;
    for (const std::string& text : csv::split(cell)) {
        // Each entry is treated as a row of one cell, so "CoinA:20" has the label "CoinA" and the
        // integer 20, and an unreadable entry doesn't spoil its neighbours.
        LabelledRow item({text});
        const std::string label = item.label(0);
        const int value = item.integer(0);
        if (item.isSound() && !label.empty() && value > kLargestBonusPercent) {
            engine::log::error("the sale bonus {} of {} percent is past any sale; passed over", label, value);
        } else if (item.isSound() && !label.empty()) {
            // The last character is the package and the rest the kind: "DiamondC" splits into
            // "Diamond" and 'C'. The label was checked for being empty, so both calls are valid.
            // Goods with an unknown name are still listed, with the code -1.
            const std::string kind = label.substr(0, label.size() - 1);
            goods.push_back({goodsCodeOf(kind, label.back()), value, kind});
        }
    }
    return goods;
}

/// Walks the sale table, in which every sale is a block of rows whose length depends on its type.
class SaleBlockReader {
public:
    explicit SaleBlockReader(CsvTable table) : m_table(std::move(table)) {}

    bool atEnd() const { return m_next >= m_table.size(); }

    /// Passes over one block; nothing when it is malformed or of an unknown type.
    std::optional<DownLoadSaleCsvInfo> readBlock() {
        // A block is a header row and a detail row, then one goods row for a plain sale, or two
        // rows for each slot of a daily sale. Until the table ends each call takes rows, even for
        // a bad block, so a loop over atEnd finishes.
        DownLoadSaleCsvInfo sale;
        LabelledRow header(takeRow());
        sale.saleId = header.integer(0);
        sale.saleName = header.text(1);
        sale.isOnlyOne = header.flag(2);
        sale.saleType = header.text(3);
        // Assigned, not combined with the old value, so a malformed block doesn't condemn the one
        // after it.
        m_sound = header.isSound();

        LabelledRow detail(takeRow());
        if (sale.saleType == DownLoadSaleCsvInfo::kDailyCycleSale) {
            readDailySale(sale, detail);
        } else if (sale.saleType == DownLoadSaleCsvInfo::kFirstPurchaseSale ||
                   sale.saleType == DownLoadSaleCsvInfo::kNormalSale) {
            readPlainSale(sale, detail);
        } else {
            // The length of an unknown type can't be told, so only the two rows already taken are
            // passed over.
            return std::nullopt;
        }
        // The detail row is asked last because its cells are read inside the two helpers. By now
        // the block's rows are consumed, so dropping the sale leaves the reader at the next block.
        return m_sound && detail.isSound() ? std::optional(std::move(sale)) : std::nullopt;
    }

private:
    // Past the end this gives an empty row, so a block cut short needs no bounds checks in its
    // readers.
    CsvRow takeRow() { return atEnd() ? CsvRow() : m_table[m_next++]; }

    std::vector<SaleGoodsInfo> takeGoodsRow() {
        const CsvRow row = takeRow();
        // The goods list stands in the second cell. A row without one makes the whole block
        // unsound, while a bad entry within the list is merely left out.
        m_sound = m_sound && row.size() >= 2;
        return parseSaleInfo(csv::cell(row, 1));
    }

    void readPlainSale(DownLoadSaleCsvInfo& sale, LabelledRow& detail) {
        sale.isStoreBonus = detail.flag(0);
        sale.extraFlag = detail.flag(1);
        sale.layoutFile = detail.text(2);
        sale.startTime = detail.time(3);
        sale.endTime = detail.time(4);
        sale.extraValue = detail.integer(5);
        sale.goodsList = takeGoodsRow();
    }

    void readDailySale(DownLoadSaleCsvInfo& sale, LabelledRow& detail) {
        const int slotCount = detail.integer(0);
        sale.startTime = detail.time(1);
        sale.endTime = detail.time(2);
        // The count comes from the file, so the end of the table also stops the loop.
        for (int index = 0; index < slotCount && !atEnd(); ++index) {
            LabelledRow row(takeRow());
            // The slot's own row was taken above, and its goods row is taken as the last member
            // here; this order must match the file. Minutes become seconds in 64 bits before
            // clamping: 5 gives 300, while 40,000,000 would give 2,400,000,000, more than an int
            // holds.
            sale.dailyList.push_back({.flagA = row.flag(0),
                                      .flagB = row.flag(1),
                                      .layoutFile = row.text(2),
                                      .showSeconds = csv::clampToInt(row.integer(3) * kSecondsPerMinute),
                                      .restSeconds = csv::clampToInt(row.integer(4) * kSecondsPerMinute),
                                      .goodsList = takeGoodsRow()});
            m_sound = m_sound && row.isSound();
        }
        // Catches a table that ended early, as when 3 slots are announced and 2 are found, and
        // also a negative count, for which the loop doesn't run.
        m_sound = m_sound && std::ssize(sale.dailyList) == slotCount;
    }

    CsvTable m_table;
    std::size_t m_next = 0;
    bool m_sound = true;
};

// Adds up the show and rest times of all daily slots. Slots of 300 + 600 and 300 + 0 seconds give
// 1200. Plain sales have no slots and add nothing. The sum is 64 bits wide because many clamped
// slots could exceed an int.
int cycleSecondsOf(const std::vector<DownLoadSaleCsvInfo>& sales) {
    std::int64_t seconds = 0;
    for (const DownLoadSaleCsvInfo& sale : sales) {
        for (const DailyCycleSaleInfo& slot : sale.dailyList) {
            seconds += std::int64_t{slot.showSeconds} + slot.restSeconds;
        }
    }
    return csv::clampToInt(seconds);
}

/// The first row of a sale's own file names its settings by their labels.
void readSaleSettings(EachSaleInfo& sale, LabelledRow row) {
    // The columns may come in any order. Unknown labels are ignored, and a setting that is absent
    // keeps its default.
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::string label = row.label(column);
        if (label == "SaleName") {
            sale.saleName = row.text(column);
        } else if (label == "Trigger") {
            sale.triggerList = row.texts(column);
        } else if (label == "ThemePic") {
            sale.themePic = row.text(column);
        } else if (label == "StartTime") {
            sale.startTime = row.time(column);
        } else if (label == "EndTime") {
            sale.endTime = row.time(column);
        } else if (label == "ShowTime") {
            sale.showTime = row.integer(column);
        } else if (label == "CoolingTime") {
            sale.coolingTime = row.integer(column);
        } else if (label == "OnlyOneFlag") {
            sale.isOnlyOne = row.flag(column);
        }
    }
}

} // namespace

void DownloadedTables::parseSaleCsv(const std::string& fileName) {
    saleList.clear();
    for (SaleBlockReader reader(csv::load(fileName)); !reader.atEnd();) {
        if (std::optional<DownLoadSaleCsvInfo> sale = reader.readBlock()) {
            saleList.push_back(std::move(*sale));
        }
    }
    // Sales with equal ids keep their order in the file.
    std::ranges::stable_sort(saleList, {}, &DownLoadSaleCsvInfo::saleId);

    // Called even when no sale was read, so the receiver also learns of an empty table.
    FeatureCalls::ask(FeatureCalls::shared().saleTableRead, saleList, cycleSecondsOf(saleList));
}

void DownloadedTables::parseSaleControlCsv(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    if (table.empty()) {
        return;
    }
    // The first row holds settings, not a sale. Each cell is wrapped on its own, so one that can't
    // be read doesn't hide a limit in another.
    for (const std::string& cell : table.front()) {
        LabelledRow setting({cell});
        // The integer is read first, so that isSound can take that reading into account.
        if (const int limit = setting.integer(0); setting.isSound() && setting.label(0) == "PopupLimit") {
            FeatureCalls::ask(FeatureCalls::shared().salePopupLimit, limit);
        }
    }
    // Only kept rows count towards the limit. A sale's position in the list, not its row in the
    // file, chooses its archive's download kind and is the index that parseEachSaleCsv expects.
    for (std::size_t index = 1; index < table.size() && saleControlList.size() < kMaxSales; ++index) {
        LabelledRow row(table[index]);
        SaleControlInfo sale{.controlId = row.integer(0),
                             .isOpen = row.integer(1),
                             .version = row.integer(2),
                             .saleName = row.plainName(3),
                             .zipName = row.plainName(4),
                             .endTime = row.time(5),
                             .controlValue = row.integer(6)};
        if (row.isSound()) {
            saleControlList.push_back(std::move(sale));
        }
    }
}

void DownloadedTables::parseEachSaleCsv(const std::string& fileName, std::size_t saleIndex) {
    const CsvTable table = csv::load(fileName);
    // The index must point into the control list, which is read from below.
    if (table.empty() || saleIndex >= saleControlList.size()) {
        return;
    }
    EachSaleInfo sale;
    readSaleSettings(sale, LabelledRow(table.front()));
    // The store looks for a folder of this name.
    if (!sale.saleName.empty() && !SafePath::isSafeName(sale.saleName)) {
        return;
    }
    sale.saleIndex = static_cast<int>(saleIndex);
    // This value comes from the control table; the sale's own file has no setting for it.
    sale.controlValue = saleControlList[saleIndex].controlValue;
    for (std::size_t index = 1; index < table.size(); ++index) {
        LabelledRow row(table[index]);
        EachGoodsInfo goods{.goodsId = row.integer(0),
                            .productId = row.text(1),
                            .goodsText = row.text(2),
                            .price = row.text(3),
                            .listPrice = row.text(4),
                            .storeAmount = row.integer64(5),
                            .saleAmount = row.integer64(6),
                            .vipPoints = row.integer(7),
                            .pictures = row.texts(8)};
        // A bad row costs only its own goods; the sale is still stored with the others.
        if (!row.isSound()) {
            continue;
        }
        if (!isPackageAmount(goods.storeAmount) || !isPackageAmount(goods.saleAmount) ||
            goods.vipPoints < 0) {
            engine::log::error("the sale {}'s goods {} give {} and {} coins and {} VIP points; passed over",
                               sale.saleName, goods.goodsId, goods.storeAmount, goods.saleAmount,
                               goods.vipPoints);
            continue;
        }
        sale.goodsList.push_back(std::move(goods));
    }
    // Keyed by the name in the sale's own file, so a later sale of the same name replaces the
    // earlier one.
    eachSaleMap[sale.saleName] = sale;
}
