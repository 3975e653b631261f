#pragma once

/// The kind of screen that is showing. Every scene sets it when it is built.
enum class SCENE_TYPE {
    Lobby = 0,
    Machine = 2,
    BonusWheel = 3, ///< Also the double-up gamble.
    MultiplierWheel = 4,
    VipRoom = 5,
    QuestMap = 6,
};

enum class SPIN_MODE { Normal = 0, Auto = 1, Free = 2 };

/// The screen that the game is going to.
enum class TAG_SCREEN_TYPE { Lobby = 0, Machine = 1, BonusGame = 4 };

/// The feature that asked for the rewarded video now playing.
enum class REWARD_VIDEO_CALLBACK_SCENE {
    Chest = 0,
    Login = 1,
    DoubleUp = 2,
    Inbox = 4,
    Download = 5,
    DoubleWin = 6,
    LuckyVideo = 8,
    ScratchCard = 9,
    None = 10,
};

/// How far a machine's resources have come. The values are stored.
enum class LEVEL_DOWNLOAD_STATUS {
    NotDownloaded = 0, ///< Or failed.
    Starting = 1,
    Downloading = 2,
    Downloaded = 3, ///< Not unpacked yet.
    Ready = 4,
};

/// What a tap on a machine's tile does.
enum class TagTouchLevelBtnStatus { Playable = 0, Locked = 1, NeedsDownload = 2, Downloading = 3 };

/// The page of the level map, 0 to 5. Only page 0 holds machines.
using TAG_MAP_LAYER_TYPE = int;

/// An index, 0 to 7, into the multiplier steps of a symbol.
using SYMBOL_ONE_RASE_TAG = int;

/// What the win multiplier wheel multiplies.
enum class NODE_ROULETTE_TYPE { None = 0, BigWin = 1, RewardRecord = 2, Tournament = 3, BonusGame = 4 };
