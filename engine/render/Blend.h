#pragma once

namespace engine {

/// How what is drawn meets what is there: over it, or added to it as light.
enum class Blend { Normal, Add };

} // namespace engine
