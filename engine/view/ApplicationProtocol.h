#pragma once
#include <string>

namespace mg {

// The languages the engine tells apart.
enum class LanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
};

// What the engine asks of a game's application object.
class ApplicationProtocol {
public:
    enum class Platform { OS_WINDOWS, OS_LINUX, OS_MAC, OS_ANDROID, OS_IPHONE, OS_IPAD };

    virtual ~ApplicationProtocol() = default;

    // The launch is done and the scripts may start; false stops the run.
    virtual bool onLaunchComplete() = 0;
    // The application goes to the background, and comes back.
    virtual void onSuspend() = 0;
    virtual void onResume() = 0;
    virtual void setAnimationInterval(double interval) = 0;
    // Sets the OpenGL context attributes before the view is made.
    virtual void applyGLContextAttributes() {}
    virtual LanguageType getCurrentLanguage() = 0;
    virtual const char* getCurrentLanguageCode() = 0;
    virtual Platform getTargetPlatform() = 0;
    virtual bool openURL(const std::string& url) = 0;
};

}  // namespace mg
