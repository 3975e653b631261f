// What `./dev machines`, `screens`, `open` and `shots` do. Each returns its exit status.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <vector>

/// "WIDTHxHEIGHT" as a window's shape, the design's when empty; none when it is no such thing.
std::optional<engine::PixelSize> parseSize(const std::string& text);

/// Every machine of the catalogue, or one of each family.
int listMachines(bool familiesOnly);
int listScreens();
class Driver;

/// No store, video network or account answers the platform of a window that `open` shows: while the object
/// lives, the driver's platform answers for them as a player of the sandbox would, yes to a purchase, a video
/// watched, so that a purchase's shield lifts and its receipt comes.
engine::RefPtr<engine::Object> answerAsTheSandbox(Driver& driver);

/// `size` is "WIDTHxHEIGHT", or empty for a window that fits the display as the game's does.
int openScreen(const std::string& name, const std::string& size);
/// A name that ends in '/' stands for all that start with it, and no name for all.
int renderScreens(const std::string& folder, const std::vector<std::string>& names, const std::string& size);
