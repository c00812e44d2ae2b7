// Clients of the class-object system: who reads or writes a property or calls a method (the
// public client of the host language, or a class's own client).
#pragma once

#include <string>

namespace tlox {

class COSClient {
  public:
    COSClient(std::string name, bool isPublic) : name_(std::move(name)), public_(isPublic) {}
    COSClient(const COSClient&) = delete;
    COSClient& operator=(const COSClient&) = delete;

    const std::string& name() const { return name_; }
    bool isPublic() const { return public_; }

  private:
    std::string name_;
    bool public_;
};

}  // namespace tlox

// The host language's client, one per process.
tlox::COSClient* COSGetPublicClient();
