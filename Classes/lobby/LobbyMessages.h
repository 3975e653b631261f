#pragma once

/// The notifications by which the lobby's own parts talk to each other, and those that any popup may send it.
namespace LobbyMessage {

/// The touched machine is on the device but locked; or it is locked and needs its download too.
inline constexpr const char* kShowUnlock = "unlock_new_level";
inline constexpr const char* kOfferDownload = "download_new_level";

inline constexpr const char* kOpenQuest = "add_quest_entrance";
inline constexpr const char* kOpenSnakeLadder = "add_snake_entrance";
inline constexpr const char* kOpenCollectEvent = "add_collect_entrance";
/// The scratch cards' button rides in the list; the controller opens them as it does for its own buttons.
inline constexpr const char* kOpenScratchCards = "open_scratch_cards";
/// The snake-and-ladder event gives the event button its place back.
inline constexpr const char* kShowEventButton = "show_coming_soon";

/// Something stands at the window's right edge over the list's band. Carries the points from that edge that
/// the list leaves to it, so that it covers no tile; 0 gives them back.
inline constexpr const char* kKeepRightEdgeClear = "lobby_keep_right_edge_clear";

/// The level or the balance has changed, and is to be shown without counting.
inline constexpr const char* kReloadBars = "reload_data_in_main_menu_scene";
/// A prize was paid; the balance counts up.
inline constexpr const char* kPrizePaid = "tournament_update_result_num";
inline constexpr const char* kTaskCompleted = "task_completed_tip";

inline constexpr const char* kEnablePromotion = "enable_prom_btn";
/// Carries a machine's tag.
inline constexpr const char* kOpenStarLayer = "open_star_layer";
/// The paged container passes the start and the end of a download on to its pages.
inline constexpr const char* kPagedDownloadStarted = "ui_star_level_dowload";
inline constexpr const char* kPagedDownloadOver = "ui_one_level_download_over";

/// A quest tile has played its completion.
inline constexpr const char* kQuestTileCompleted = "quest_map_auto_move";

} // namespace LobbyMessage
