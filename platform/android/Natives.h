#pragma once

class PlatformListener;

namespace jni {

/// Says who hears the natives of the app's bridge class. With null they do nothing and answer with defaults;
/// the call returns once no native is still inside the former listener.
void connectNatives(PlatformListener* listener);

} // namespace jni
