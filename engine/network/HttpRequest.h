#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {
namespace network {

class HttpClient;
class HttpResponse;

// One HTTP exchange to make: method, URL, header lines, body and the function
// that receives the response. The client copies what it sends when the
// request is handed to it.
class HttpRequest : public Ref {
public:
    enum class Type {
        GET = 0,
        POST = 1,
        PUT = 2,
        DELETE = 3,
        UNKNOWN = 4,  // sent by no client: the exchange fails
    };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    // The body, any bytes; sent with POST and PUT.
    void setRequestData(const char* data, size_t length) { _data.assign(data, data + length); }
    const std::vector<char>& getRequestData() const { return _data; }
    // Header lines, "Name: value" each.
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    void setResponseCallback(const Callback& callback) { _callback = callback; }
    const Callback& getResponseCallback() const { return _callback; }

private:
    Type _type = Type::GET;
    std::string _url;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _tag;
    Callback _callback;
};

}  // namespace network
}  // namespace mg
