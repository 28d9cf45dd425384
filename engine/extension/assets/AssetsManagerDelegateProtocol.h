#pragma once

namespace mg {
namespace extension {

// What an assets manager tells its delegate about an update.
class AssetsManagerDelegateProtocol {
public:
    enum class ErrorCode { CREATE_FILE, NETWORK, NO_NEW_VERSION, UNCOMPRESS };

    virtual ~AssetsManagerDelegateProtocol() = default;
    virtual void onError(ErrorCode errorCode) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

}  // namespace extension
}  // namespace mg
