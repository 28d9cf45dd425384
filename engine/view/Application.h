#pragma once
#include <string>

#include "engine/view/ApplicationProtocol.h"

namespace mg {

// The desktop application: one per process, reached through getInstance while
// it lives. run() drives the frames.
class Application : public ApplicationProtocol {
public:
    Application();
    ~Application() override;

    static Application* getInstance();

    // Sets the context attributes, asks for the launch, then runs frames paced
    // by the director's animation interval until the director ends or the
    // view's window closes. Answers the exit code: 1 when the launch answered
    // false, else 0.
    int run();

    // The director's animation interval.
    void setAnimationInterval(double interval) override;
    // From the user's locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English when unset.
    LanguageType getCurrentLanguage() override;
    const char* getCurrentLanguageCode() override;
    Platform getTargetPlatform() override { return Platform::OS_LINUX; }
    // Hands a web or mail address (http, https, mailto) to the desktop's
    // opener; false, with a log line, for any other address, and when the
    // opener cannot be started.
    bool openURL(const std::string& url) override;

private:
    std::string _languageCode;
    static Application* s_sharedApplication;
};

}  // namespace mg
