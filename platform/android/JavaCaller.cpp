/*
 * Finds Java methods by name and signature, calls them, and converts strings in both directions. A
 * Frame brackets each call: it attaches the thread if needed and opens a local reference frame, in
 * which the arguments are converted, invoke resolves the target and callMethod makes the call.
 * Each JNI step that may throw is followed by failed(), because most JNI functions must not be
 * called while an exception is pending. Failures end as zeros, null or an empty string and never
 * reach the C++ caller as exceptions.
 */
#include "platform/android/JavaCaller.h"

namespace jni {
namespace {

constexpr jint kLocalReferences = 32;
// j is as wide as the widest member of the union, so zeroing it also makes z false, i 0 and l
// null.
constexpr jvalue kNothing{.j = 0};

/// Whether an exception was pending; it no longer is.
bool failed(JNIEnv& env) {
    const bool pending = env.ExceptionCheck() != JNI_FALSE;
    if (pending) {
        env.ExceptionClear();
    }
    return pending;
}

/// `object` is null for a static method of `type`.
jvalue callMethod(JNIEnv& env, jclass type, jobject object, jmethodID method, char resultCode,
                  const jvalue* values) {
    jvalue result = kNothing;
    switch (resultCode) {
    case 'V':
        object ? env.CallVoidMethodA(object, method, values)
               : env.CallStaticVoidMethodA(type, method, values);
        break;
    case 'Z':
        result.z = object ? env.CallBooleanMethodA(object, method, values)
                          : env.CallStaticBooleanMethodA(type, method, values);
        break;
    case 'I':
        result.i = object ? env.CallIntMethodA(object, method, values)
                          : env.CallStaticIntMethodA(type, method, values);
        break;
    // Object results, 'L', land here: strings for call<std::string> and the object from the
    // instance getter.
    default:
        result.l = object ? env.CallObjectMethodA(object, method, values)
                          : env.CallStaticObjectMethodA(type, method, values);
        break;
    }
    // After a Java exception the returned value is undefined, so it is replaced by zeros.
    return failed(env) ? kNothing : result;
}

} // namespace

std::string toUtf8(JNIEnv& env, jstring text) {
    // A frame that cannot be pushed leaves an OutOfMemoryError pending, which failed() clears;
    // there is then nothing to pop.
    if (!text || env.PushLocalFrame(kLocalReferences) != JNI_OK) {
        failed(env);
        return {};
    }
    // Java does the encoding: U+1F600 comes out as 4 bytes, where JNI's own string functions would
    // give 6, one group of three for each surrogate.
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    std::string utf8;
    if (!failed(env)) {
        const jsize size = env.GetArrayLength(bytes);
        utf8.resize(static_cast<size_t>(size));
        env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(utf8.data()));
    }
    env.PopLocalFrame(nullptr);
    return utf8;
}

jstring toJava(JNIEnv& env, const std::string& text) {
    if (env.PushLocalFrame(kLocalReferences) != JNI_OK) {
        failed(env);
        return nullptr;
    }
    const auto size = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (jbyteArray bytes = env.NewByteArray(size)) {
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env.FindClass("java/lang/String");
        jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(type, constructor, bytes, env.NewStringUTF("UTF-8"));
    }
    // The string belongs to the inner frame and would die with it; passing it to PopLocalFrame
    // yields a reference that is valid in the caller's frame.
    return static_cast<jstring>(env.PopLocalFrame(failed(env) ? nullptr : result));
}

JavaCaller::Frame::Frame(JavaVM& vm) : m_vm(vm) {
    void* env = nullptr;
    // Only a thread that was detached is attached here, and only such a thread is detached again.
    // A thread that Java started, or one inside an outer Frame, stays attached.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        m_attached = vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
    }
    m_env = static_cast<JNIEnv*>(env);
    if (m_env && m_env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        failed(*m_env);
        m_env = nullptr;
    }
}

JavaCaller::Frame::~Frame() {
    // Must come before the detaching, after which the environment may no longer be used.
    if (m_env) {
        m_env->PopLocalFrame(nullptr);
    }
    if (m_attached) {
        m_vm.DetachCurrentThread();
    }
}

JavaCaller::JavaCaller(JavaVM& vm, const char* classPath, const char* instanceGetter)
    : m_vm(vm), m_instanceGetter(instanceGetter) {
    const Frame frame(vm);
    if (JNIEnv* env = frame.env()) {
        jclass found = env->FindClass(classPath);
        // FindClass gives a local reference that ends with this frame; the global one lets m_class
        // serve later calls on other threads.
        m_class = failed(*env) ? nullptr : static_cast<jclass>(env->NewGlobalRef(found));
    }
}

JavaCaller::~JavaCaller() {
    if (const Frame frame(m_vm); frame.env() && m_class) {
        frame.env()->DeleteGlobalRef(m_class);
    }
}

jobject JavaCaller::instance(JNIEnv& env) const {
    jmethodID getter = env.GetStaticMethodID(m_class, m_instanceGetter, "()Ljava/lang/Object;");
    jobject object = failed(env) ? nullptr : callMethod(env, m_class, nullptr, getter, 'L', nullptr).l;
    // IsInstanceOf answers true for null, so null is tested first. The type matters because invoke
    // looks up method ids in m_class, and those must not be used on an object of another class.
    return object && env.IsInstanceOf(object, m_class) ? object : nullptr;
}

jvalue JavaCaller::invoke(JNIEnv& env, const char* method, const std::string& signature,
                          const std::vector<jvalue>& arguments) const {
    jobject object = m_instanceGetter ? instance(env) : nullptr;
    if (m_instanceGetter && !object) {
        return kNothing;
    }
    jmethodID id = object ? env.GetMethodID(m_class, method, signature.c_str())
                          : env.GetStaticMethodID(m_class, method, signature.c_str());
    // The character after the parenthesis picks the JNI call: (Ljava/lang/String;I)Z gives 'Z', a
    // boolean.
    const char resultCode = signature[signature.find(')') + 1];
    return failed(env) ? kNothing : callMethod(env, m_class, object, id, resultCode, arguments.data());
}

} // namespace jni
