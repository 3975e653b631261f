# The Android bridge as a shared library, and its test in a real virtual machine. Both need a JDK.

if(NOT DEFINED JAVA_HOME AND EXISTS /usr/lib/jvm/default-java)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)
if(NOT JNI_FOUND OR NOT Java_FOUND)
    message(STATUS "No JDK: leaving out the Android bridge")
    return()
endif()

file(GLOB bridge_sources CONFIGURE_DEPENDS platform/android/*.cpp)
add_library(reelhaven-android SHARED ${bridge_sources})
target_include_directories(reelhaven-android PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(reelhaven-android PUBLIC JNI::JNI)

include(UseJava)
add_jar(android-stand-in tests/platform/android/JniBridgeCtrl.java tests/platform/android/SlotOrchard.java)
get_target_property(stand_in_jar android-stand-in JAR_FILE)

add_executable(reelhaven-android-tests tests/platform/android/AndroidBridgeTest.cpp)
target_link_libraries(reelhaven-android-tests PRIVATE reelhaven-android JNI::JVM GTest::gmock_main)
file(RELATIVE_PATH stand_in_jar ${PROJECT_BINARY_DIR} ${stand_in_jar})
target_compile_definitions(reelhaven-android-tests PRIVATE
    STAND_IN_JAR="${stand_in_jar}" BRIDGE_LIBRARY="lib/$<TARGET_FILE_NAME:reelhaven-android>")
add_dependencies(reelhaven-android-tests android-stand-in)
add_dependencies(tests reelhaven-android-tests)

add_test(NAME AndroidBridge COMMAND reelhaven-android-tests)
set_tests_properties(AndroidBridge PROPERTIES FAIL_REGULAR_EXPRESSION "WARNING;FATAL ERROR")
