#pragma once
#include <map>
#include <string>
#include <vector>

#include "tests/runner/LocalServer.h"

namespace mgtest {

// An HTTP server for tests: it records every request and answers each target
// with the raw bytes a test gave it, then closes the connection. Requests
// are read by their Content-Length.
class LocalHttpServer : public LocalServer {
public:
    enum class Answer {
        Respond,  // write the bytes, then close
        Hang,     // never answer; the connection stays open
        Close,    // close without an answer
    };
    struct Request {
        std::string method;
        std::string target;
        std::string head;  // request line and header lines, up to the empty line
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    // The answer to requests for the target (the path with its query); other
    // targets get a 404.
    void route(const std::string& target, const std::string& response, Answer answer = Answer::Respond);
    std::vector<Request> requests();

private:
    void received(Connection& c) override;

    struct Route {
        std::string response;
        Answer answer;
    };
    std::map<std::string, Route> _routes;
    std::vector<Request> _requests;
};

}  // namespace mgtest
