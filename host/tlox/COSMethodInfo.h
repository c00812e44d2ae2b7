// Method infos of the class-object system: signatures, the method-info interface that the host
// invokes, and the method base that resolves an argument's library object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/tlox/COSPropInfo.h"
#include "host/zq/zqArray.h"

namespace tlox {

class COSMethodSignature {
  public:
    struct Input {
        COSInterned name;  // empty for a bare type
        COSInterned type;
    };

    static COSMethodSignature* createMethodSignature() { return new COSMethodSignature(); }
    virtual ~COSMethodSignature() = default;

    void addInput(COSInterned type) { inputs_.push_back({COSInterned(), type}); }
    void addInput(COSInterned name, COSInterned type) { inputs_.push_back({name, type}); }
    void addOutput(COSInterned type) {
        outputs_.push_back(type);
        outputNames_.emplace_back();
    }
    void addOutput(COSInterned name, COSInterned type) {
        outputs_.push_back(type);
        outputNames_.push_back(name);
    }
    void setVariableInputs(bool open) { variableInputs_ = open; }
    void setOptionalInputCount(int count) { optionalInputs_ = count; }

    const std::vector<Input>& inputs() const { return inputs_; }
    const std::vector<COSInterned>& outputs() const { return outputs_; }
    // The name of each output, in order; empty for a bare type.
    const std::vector<COSInterned>& outputNames() const { return outputNames_; }
    bool hasVariableInputs() const { return variableInputs_; }
    int optionalInputCount() const { return optionalInputs_; }

  private:
    COSMethodSignature() = default;
    std::vector<Input> inputs_;
    std::vector<COSInterned> outputs_;
    std::vector<COSInterned> outputNames_;
    bool variableInputs_ = false;
    int optionalInputs_ = 0;
};

// A member access of the level whose callers are listed (4): the access level, the classes
// allowed, a second list and a further word.
struct ExtendedMemberAccess {
    MemberAccess kind = 0;
    std::vector<COSInterned> classes;
    std::vector<COSInterned> further;
    std::uint32_t word = 0;
};

class COSMethodInfo {
  public:
    COSMethodInfo() = default;
    COSMethodInfo(const COSMethodInfo&) = delete;
    COSMethodInfo& operator=(const COSMethodInfo&) = delete;
    virtual ~COSMethodInfo() = default;

    // The host's allocator for method infos; the class that keeps an info frees it with delete.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    virtual COSInterned getName() const = 0;
    virtual const char* getDescription() const { return ""; }
    virtual MemberAccess getMemberAccess() const { return 0; }
    // The access with the classes it is extended to; none listed by default.
    virtual ExtendedMemberAccess getExtendedAccess() const { return {getMemberAccess(), {}, {}, 0}; }
    virtual const COSMethodSignature* getSignature() const { return nullptr; }
    // Inputs and outputs are host arrays; `nlhs` is the output count asked for and, on return,
    // the count given. Outputs made belong to the caller. Every caller passes room for
    // max(nlhs, 1) outputs: a method of one result may store it in the first slot also when no
    // output is asked for, as the host's answer value.
    virtual void invoke(COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual bool isStatic() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isVisible() const { return true; }
    // An abstract method is declared for subclasses to implement.
    virtual bool isAbstract() const { return false; }
};

// A named method of a class, with its signature.
class COSMethodBase : public COSMethodInfo {
  public:
    COSMethodBase(COSInterned className, COSInterned methodName, MemberAccess access, const char* description)
        : className_(className),
          name_(methodName),
          access_(access),
          description_(description ? description : ""),
          signature_(COSMethodSignature::createMethodSignature()) {}

    COSInterned getName() const override { return name_; }
    const char* getDescription() const override { return description_.c_str(); }
    MemberAccess getMemberAccess() const override { return access_; }
    const COSMethodSignature* getSignature() const override { return signature_.get(); }
    COSMethodSignature& signature() { return *signature_; }
    COSInterned className() const { return className_; }

    // The library object of this method's class that the argument's element 0 holds, or null
    // (not an object array, empty, no object or an object of another class).
    void* getObject(const zqArray* argument) const;

  private:
    COSInterned className_;
    COSInterned name_;
    MemberAccess access_;
    std::string description_;
    std::unique_ptr<COSMethodSignature> signature_;
};

// Events that a class declares: the name, the texts the host shows, the class of the event data
// that listeners receive, and who may send and listen (member-access codes).
struct COSEventTraits {
    const char* description = "";
    const char* detailedDescription = "";
    const char* eventDataClass = "";  // the short class name of the event data; "" for none
    MemberAccess sendAccess = 0;
    MemberAccess listenAccess = 0;
};

class COSEventInfo {
  public:
    explicit COSEventInfo(COSInterned name, COSEventTraits traits = {}) : name_(name), traits_(traits) {}
    virtual ~COSEventInfo() = default;
    COSInterned getName() const { return name_; }
    const char* getDescription() const { return traits_.description; }
    const char* getDetailedDescription() const { return traits_.detailedDescription; }
    // Interned on each request; empty for an event without an event-data class.
    COSInterned getEventDataClass() const {
        return *traits_.eventDataClass ? internal::makeInterned(traits_.eventDataClass) : COSInterned();
    }
    MemberAccess getSendAccess() const { return traits_.sendAccess; }
    MemberAccess getListenAccess() const { return traits_.listenAccess; }

  private:
    COSInterned name_;
    COSEventTraits traits_;
};

}  // namespace tlox

namespace host {
// Method infos made and freed with the host's allocator (for leak checks in tests).
long liveMethodInfos();
}  // namespace host
