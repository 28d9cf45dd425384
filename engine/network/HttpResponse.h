#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace mg {
namespace network {

// What came of one request: whether the exchange completed, the code of the
// last response, the raw header block of every response it went through
// (status lines and header lines, redirects included), the body and, after a
// failure, the reason.
class HttpResponse : public Ref {
public:
    // Keeps the request.
    explicit HttpResponse(HttpRequest* request) : _request(request) { _request->retain(); }
    ~HttpResponse() override { _request->release(); }

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _code; }
    const std::vector<char>& getResponseHeader() const { return _header; }
    const std::vector<char>& getResponseData() const { return _data; }
    const char* getErrorBuffer() const { return _error.c_str(); }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _code = code; }
    void setResponseHeader(std::vector<char> header) { _header = std::move(header); }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _code = 0;
    std::vector<char> _header;
    std::vector<char> _data;
    std::string _error;
};

}  // namespace network
}  // namespace mg
