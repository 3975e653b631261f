#pragma once

// The kinds of node that the rewards' classes bind, without their headers.

#include "engine/core/RefPtr.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
class Progress;
class Sprite;
} // namespace engine

namespace rewards {
using LabelRef = engine::RefPtr<engine::Label>;
using MenuRef = engine::RefPtr<engine::Menu>;
using NodeRef = engine::RefPtr<engine::Node>;
using SpriteRef = engine::RefPtr<engine::Sprite>;
} // namespace rewards
