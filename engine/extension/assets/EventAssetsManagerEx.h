/*
 * Carries one step of a manifest-based asset update to its listeners: the sending manager, an
 * event code, the overall and per-file percentages, the asset concerned and a message. Every value
 * is fixed by the constructor and read back through getters. The two transfer-code getters return
 * 0 whatever the event.
 */
#pragma once
#include <string>

#include "engine/runtime/EventCustom.h"

namespace mg {
namespace extension {

class AssetsManagerEx;

// What a manifest-based assets manager tells its listeners; lives while it
// is dispatched.
class EventAssetsManagerEx : public EventCustom {
public:
    enum class EventCode {
        ERROR_NO_LOCAL_MANIFEST,
        ERROR_DOWNLOAD_MANIFEST,
        ERROR_PARSE_MANIFEST,
        NEW_VERSION_FOUND,
        ALREADY_UP_TO_DATE,
        UPDATE_PROGRESSION,
        ASSET_UPDATED,
        ERROR_UPDATING,
        UPDATE_FINISHED,
        UPDATE_FAILED,
        ERROR_DECOMPRESS,
    };

    // Percentages default to 0 and the texts to empty, so events such as ALREADY_UP_TO_DATE need
    // only a name, a manager and a code.
    EventAssetsManagerEx(const std::string& eventName, AssetsManagerEx* manager, EventCode code, float percent = 0,
                         float percentByFile = 0, const std::string& assetId = "", const std::string& message = "")
        : EventCustom(eventName), _manager(manager), _code(code), _percent(percent), _percentByFile(percentByFile),
          _assetId(assetId), _message(message) {}

    AssetsManagerEx* getAssetsManagerEx() const { return _manager; }
    EventCode getEventCode() const { return _code; }
    float getPercent() const { return _percent; }
    float getPercentByFile() const { return _percentByFile; }
    // Returns copies of the stored strings.
    std::string getAssetId() const { return _assetId; }
    std::string getMessage() const { return _message; }
    // Transfers run on the engine's HTTP client: no transfer codes of their own.
    int getCURLECode() const { return 0; }
    int getCURLMCode() const { return 0; }

private:
    // Stored as given; the event does nothing to keep the manager alive.
    AssetsManagerEx* _manager;
    EventCode _code;
    float _percent;
    float _percentByFile;
    std::string _assetId;
    std::string _message;
};

}  // namespace extension
}  // namespace mg
