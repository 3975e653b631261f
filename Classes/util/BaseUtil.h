#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Random;
class Sprite;
} // namespace engine

/// The size that every layout is drawn for. The height always fills the window; the width follows its shape.
inline constexpr float kDesignWidth = 1370;
inline constexpr float kDesignHeight = 768;

enum class StrType { Plain = 1, Grouped = 2, ThreeDecimals = 4 };

/// The side of its picture that a cropped sprite keeps.
enum class DrawPercentDir { Top = 1, Bottom = 2, Left = 3, Right = 4 };

/// Stateless helpers for the whole game: the screen, number and time texts, keys, data files and archives.
class BaseUtil {
public:
    /// What readIntWithChar gives for a missing or empty field.
    static constexpr int kMissingField = -999;
    /// What compareNumberString gives when a text is not all digits.
    static constexpr int kNotANumber = 2;

    // Screen, nodes and sprites.

    static float screenW();
    static float screenH();
    /// The window's aspect ratio over the design's: 1 at 1370x768, 0.747 at 4:3.
    static float aspectScale();
    /// The window's width over the design's: 1 at 1370 wide, 0.747 at 1024.
    static float widthScale();
    /// Scales each node that is there to the window's width (`widthScale`), for a scene laid out at the
    /// design's width that fills the window's.
    static void scaleToWidth(std::initializer_list<engine::Node*> nodes);
    /// Anchors the node top left and scales it from the design size to the window.
    static void ScaleToScreenSize(engine::Node* node, bool fitWidth, bool fitHeight);
    /// Whether a world point lies in the node's scaled rectangle, visible or not.
    static bool isTouchOnNode(engine::Node* node, engine::Vec2 worldPoint);
    static engine::Size GetSpriteImgSize(engine::Sprite* sprite);
    static void SetSpriteDrawPercent(engine::Sprite* sprite, float fraction, DrawPercentDir keep);

    // Numbers and texts.

    /// A whole or floating number, or a text that holds one.
    template <class Value>
    static std::string NumTostr(const Value& value, StrType type = StrType::Plain) {
        if constexpr (std::is_integral_v<Value>) {
            return groupIfAsked(std::to_string(value), type);
        } else if constexpr (std::is_floating_point_v<Value>) {
            return groupIfAsked(fixedText(value, type), type);
        } else {
            return groupIfAsked(std::string(value), type);
        }
    }
    /// Groups a text of digits by thousands; any other text is returned as it is.
    static std::string StrTostr(const std::string& text);
    /// The count of decimal digits; 0 for 0.
    static int GetNumLen(int64_t value);
    /// True for digits only, and for the empty text.
    static bool strIsNum(std::string_view text);
    static bool strEndwith(std::string_view text, char last);
    /// Field `index` of a list separated by "," or ";". The integer reader takes "*" for a minus sign.
    static int readIntWithChar(std::string_view list, int index);
    static std::string readStrWithChar(std::string_view list, int index);
    static std::string CustomerTolower(std::string text);
    static std::string CustomerToupper(std::string text);
    /// Replaces every `oldPart` in place, left to right.
    static std::string& strrpc(std::string& text, std::string_view oldPart, std::string_view newPart);
    /// The ordinal suffix of rank `index` + 1; with `withNumber` the whole ordinal, such as "22nd".
    static std::string GetRankstrEnd(int index, bool withNumber);

    /// -1, 0 or 1 as `a` is smaller, equal or larger; or kNotANumber.
    static int compareNumberString(std::string_view a, std::string_view b);
    /// -1, 0 or 1 as version `a` is older, equal or newer. Missing parts count as 0.
    static int compareStringVersion(std::string_view a, std::string_view b);

    /// "HH:MM:SS", the hours not capped.
    static std::string getFormatLeftTime(int64_t seconds);
    /// "MM:SS" within the hour.
    static std::string getFormatLeftTimeMinuteSecond(int64_t seconds);
    static int64_t getCurrSystemTimeForAndroid();

    // Random values, identifiers and signing.

    /// Both shuffle in place; the first returns the values as "3;1;".
    static std::string OutOfOrder(std::span<int> values);
    static std::vector<int> OutOfOrderToVec(std::span<int> values);
    /// `count` random parts that add up to `total`.
    static std::vector<int> takeApartIntNumber(int total, int count);
    /// 16 characters: the last 12 digits of the time in microseconds, and 4 random hexadecimal digits.
    static std::string getRandomKeyByTime();
    /// The same, its digits drawn from another source than the game's.
    static std::string getRandomKeyByTime(engine::Random& from);
    static std::string getUUID();
    /// Base64 of the hexadecimal MD5 digest.
    static std::string getSignString(std::string_view text);

    // Files. Those that take full paths are safe on any thread.

    /// The plain content of a file found through the search paths, descrambled if it bears the marker.
    static std::optional<std::string> getFileData(const std::string& fileName, std::string_view key,
                                                  std::string_view marker);
    static std::optional<std::string> getFileByNameFile(const std::string& fileName);
    static bool isEncryptFile(std::string_view data, std::string_view marker);
    static void decryptfile(std::string& data, std::string_view key);
    /// Writes `text` to that name in the writable path.
    static bool saveFile(std::string_view text, const std::string& fileName);
    /// Makes one folder, not its parents; true also when it exists.
    static bool createDirectory(const std::string& path);
    /// Unpacks a zip, whose folders come before their files, into `folder` (ending in "/"), over what is
    /// there: its files replace their namesakes, and other files stay. It is unpacked aside first and then
    /// moved into place by renames, so that a kill leaves each folder that was not there whole or absent, and
    /// each file old or new. Gives false, with nothing moved, when an entry fails, leaves the folder, names
    /// one of the profile's own files, or would put a file in the place of a folder or the other way round.
    static bool uncompress(const std::string& zipPath, const std::string& folder);
    /// Removes what unpacks that a kill cut short left in `folder`.
    static void removeUnfinishedUnpacks(const std::string& folder);
    /// The names of a zip's entries; none when it cannot be read.
    static std::vector<std::string> listZip(const std::string& zipPath);
    /// Whether a zip holds a file of each of these names; logs the first that it lacks.
    static bool zipHoldsAll(const std::string& zipPath, const std::vector<std::string>& names);
    /// Whether a zip can be read and all its entries lie in that one folder (a name ending in "/").
    static bool zipHoldsOnly(const std::string& zipPath, std::string_view folder);
    /// Everything under `folder`, each entry before the folder that holds it and `folder` itself last.
    static std::vector<std::string> getAllFilesInFolder(const std::string& folder);
    static void setFilePathAtVec(std::vector<std::string>& paths, const std::string& folder);
    static void removeAllFilesInFolderAndFolder(const std::string& folder);
    static std::string getHolidayFolderPath();

private:
    static std::string fixedText(double value, StrType type);
    static std::string groupIfAsked(std::string number, StrType type);
};
