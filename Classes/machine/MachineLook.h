#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace machine {

/// The popups that every machine shares stand in the look of the machine they open on. A shared layout marks
/// the place; the machine's content gives the look as the layout "<level key>_<look>", laid there in place of
/// what the shared layout draws, which stays for a machine that gives none. A place with a size is filled:
/// the look takes its size, and so does each of its layers, as the face and the rim of a panel. False when
/// nothing was laid.
bool dressInMachineLook(engine::Node* place, std::string_view look);
/// Has the pictures of the machine's look decoded ahead of the popup that it dresses; nothing where the
/// machine gives none.
void preloadMachineLook(std::string_view look);

/// The look of the popups of free spins and bonus games: the machine's scenery and symbols.
inline constexpr std::string_view kPopupLook = "PopupLook";
/// The face of their panel in the machine's colour, and its rim in the material of the machine's reels'
/// frame.
inline constexpr std::string_view kPopupFace = "PopupFace";
/// What stands over a big or mega win's ribbon: the machine's best symbols among the coins.
inline constexpr std::string_view kWinCrown = "WinCrown";
/// What rises behind a big or mega win's ribbon: a crest of the shape of the machine's cabinet, in the metal
/// of its reels' frame.
inline constexpr std::string_view kWinCrest = "WinCrest";
/// What showers round a big or mega win beside the coins: the machine's own symbols, or its family's petals,
/// sparks, bubbles, confetti or stars in its colours.
inline constexpr std::string_view kWinShower = "WinShower";
/// The row of five on the five-of-a-kind banner: the machine's own best symbol, five times.
inline constexpr std::string_view kFiveOfAKind = "FiveOfAKind";
/// The frame round a big or mega win's amount, in the material of the machine's reels' frame.
inline constexpr std::string_view kWinAmountRim = "WinAmountRim";
/// The frame round the amount beside the wheel that multiplies the machine's own win, in the same metal.
inline constexpr std::string_view kWheelAmountRim = "WheelAmountRim";
/// The face of the wheel that multiplies the machine's own win, in the machine's colours, and its rim, in the
/// material of the machine's reels' frame.
inline constexpr std::string_view kWheelFace = "WheelFace";
inline constexpr std::string_view kWheelRim = "WheelRim";

} // namespace machine
