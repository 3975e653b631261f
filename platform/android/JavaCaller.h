#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace jni {

/// Both go through real UTF-8, which differs from JNI's own for characters such as emoji. Null is empty.
std::string toUtf8(JNIEnv& env, jstring text);
jstring toJava(JNIEnv& env, const std::string& text);

/// The JNI code of each type that crosses the bridge.
template <class T>
constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<int64_t> = "J";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";

/// Calls methods of one Java class by name, from any thread; the signature follows from the C++ types. A
/// missing class, method or instance, and an exception, give the result's default. No call leaves a local
/// reference or an exception behind.
class JavaCaller {
public:
    /// Calls static methods or, with `instanceGetter`, those of the object that this static method returns at
    /// the time of each call. Make it on a thread that Java started: others may not find the app's classes.
    JavaCaller(JavaVM& vm, const char* classPath, const char* instanceGetter = nullptr);
    JavaCaller(const JavaCaller&) = delete;
    JavaCaller& operator=(const JavaCaller&) = delete;
    ~JavaCaller();

    template <class Result = void, class... Args>
    Result call(const char* method, const Args&... arguments) const {
        const Frame frame(m_vm);
        JNIEnv* env = frame.env();
        if (!env || !m_class) {
            return Result();
        }
        const std::string signature = (std::string("(") + ... + kTypeCode<Args>)+")" + kTypeCode<Result>;
        const jvalue result = invoke(*env, method, signature, {toValue(*env, arguments)...});
        if constexpr (std::is_same_v<Result, bool>) {
            return result.z != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            return result.i;
        } else if constexpr (std::is_same_v<Result, std::string>) {
            return toUtf8(*env, static_cast<jstring>(result.l));
        }
    }

private:
    /// Attaches the thread if need be, and frees every local reference made while it lives.
    class Frame {
    public:
        explicit Frame(JavaVM& vm);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

        /// Null when Java cannot be reached.
        JNIEnv* env() const { return m_env; }

    private:
        JavaVM& m_vm;
        JNIEnv* m_env = nullptr;
        bool m_attached = false;
    };

    static jvalue toValue(JNIEnv&, int number) { return {.i = number}; }
    static jvalue toValue(JNIEnv&, int64_t number) { return {.j = number}; }
    static jvalue toValue(JNIEnv& env, const std::string& text) { return {.l = toJava(env, text)}; }

    jobject instance(JNIEnv& env) const;
    /// All zeros when anything fails.
    jvalue invoke(JNIEnv& env, const char* method, const std::string& signature,
                  const std::vector<jvalue>& arguments) const;

    JavaVM& m_vm;
    jclass m_class = nullptr;
    const char* m_instanceGetter;
};

} // namespace jni
