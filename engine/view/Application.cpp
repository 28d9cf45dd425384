/*
 * Runs the desktop application, one instance per process. run() applies the context attributes and
 * asks for the launch, then drives the director's frames, swapping and polling the view, at the
 * animation interval until the director ends or the window should close, and afterwards lets the
 * director clean up. The language comes from the locale environment variables, and openURL hands
 * only http, https and mailto addresses to xdg-open.
 */
#include "engine/view/Application.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/runtime/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/view/CloseRequests.h"
#include "engine/view/GLView.h"
#include "desktop/Process.h"

namespace mg {

Application* Application::s_sharedApplication = nullptr;

Application::Application() {
    // The constructor registers this object as the shared instance; the destructor clears that
    // pointer only if it still points here.
    MG_ASSERT(s_sharedApplication == nullptr, "Only one application can exist");
    s_sharedApplication = this;
}

Application::~Application() {
    if (s_sharedApplication == this) s_sharedApplication = nullptr;
}

Application* Application::getInstance() { return s_sharedApplication; }

int Application::run() {
    applyGLContextAttributes();
    if (!onLaunchComplete()) return 1;

    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    MG_SAFE_RETAIN(view);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!director->isEnded() && !(view && view->windowShouldClose())) {
        director->mainLoop();
        if (view) {
            view->swapBuffers();
            view->pollEvents();
        }
        // Each deadline is the previous one plus the interval, so frames start at a steady rate.
        // At 1/60 s they begin about 16.7 ms apart, however long mainLoop took, as long as it took
        // less than that.
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        const auto now = Clock::now();
        if (next < now)
            next = now;  // late: do not try to catch up
        else
            std::this_thread::sleep_until(next);
    }
    // Requests to end from now on find the scripts' handlers at the end uninterrupted.
    closerequests::loopEnded();
    // The window was closed: the director still cleans up.
    if (!director->isEnded()) {
        director->end();
        director->mainLoop();
    }
    MG_SAFE_RELEASE(view);
    return 0;
}

void Application::setAnimationInterval(double interval) { Director::getInstance()->setAnimationInterval(interval); }

const char* Application::getCurrentLanguageCode() {
    _languageCode = "en";
    // The first variable that is set and non-empty decides, even when it yields no usable code.
    // Its leading letters, lowercased, become the code only if there are two or three of them, so
    // pt_BR.UTF-8 gives pt, while C or POSIX leaves en.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code;
        for (const char* c = value; std::isalpha(static_cast<unsigned char>(*c)); ++c)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        if (code.size() == 2 || code.size() == 3) _languageCode = code;
        break;
    }
    return _languageCode.c_str();
}

LanguageType Application::getCurrentLanguage() {
    static const std::pair<const char*, LanguageType> codes[] = {
        {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},     {"it", LanguageType::ITALIAN},
        {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},    {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},     {"ja", LanguageType::JAPANESE},
        {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},
        {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},   {"bg", LanguageType::BULGARIAN},
    };
    // Codes missing from the table, three-letter ones included, map to English.
    const std::string code = getCurrentLanguageCode();
    for (const auto& entry : codes)
        if (code == entry.first) return entry.second;
    return LanguageType::ENGLISH;
}

bool Application::openURL(const std::string& url) {
    // Web and mail addresses only: the opener would also open local files and
    // start programs they name.
    std::string scheme;
    for (char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https" && scheme != "mailto")) {
        log("openURL: not a web or mail address: %s", url.c_str());
        return false;
    }
    desktop::Process opener;
    // The result tells only that the opener was spawned, not that the address was opened.
    const bool started = opener.spawn({"xdg-open", url}, -1, -1, -1, false);
    opener.close();
    return started;
}

}  // namespace mg
