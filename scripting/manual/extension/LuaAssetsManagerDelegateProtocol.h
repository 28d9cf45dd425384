#pragma once
#include "engine/base/Ref.h"
#include "engine/extension/assets/AssetsManagerDelegateProtocol.h"

namespace mg {

// The delegate of an assets manager that hands its notifications to the
// Lua handlers filed on it (handler types 31 to 33). Its handlers go with it.
class LuaAssetsManagerDelegateProtocol : public Ref, public extension::AssetsManagerDelegateProtocol {
public:
    LuaAssetsManagerDelegateProtocol() = default;
    ~LuaAssetsManagerDelegateProtocol() override;

    void onError(ErrorCode errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;

private:
    void report(int type, int value);
};

}  // namespace mg
