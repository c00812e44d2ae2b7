// The storage of a definition row (a property made from a property definition): the value and its
// auto/manual byte kept together in one field of the library object, with an optional table of
// value listeners that each new value is handed to. The policies say that the storage has a mode
// and whether the value is saved only while the mode is manual (SerializeManualProp: an "_IS"
// info then saves it).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "chart/framework/props/ValueWord.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/COSInterface.h"
#include "host/zq/zqArray.h"

namespace gqutils {

struct HasMode {};
struct NoSerializableStorage {};
struct SerializeManualProp {};

// Told each new value of one storage.
template <class T>
class ValueListener {
  public:
    virtual ~ValueListener() = default;
    virtual void valueChanged(const T* value) = 0;
};
template <class T>
using ValueListeners = std::map<std::uint64_t, std::shared_ptr<ValueListener<T>>>;

// Hands `value` to the listeners of `table` in key order. The walk works on a copy of the table,
// so that a listener may change it, and stops once `object` reads as deleted.
template <class T>
void notifyValueListeners(const ValueListeners<T>& table, tlox::COSInterface* object, const T* value) {
    std::vector<std::shared_ptr<ValueListener<T>>> snapshot;
    snapshot.reserve(table.size());
    for (const auto& entry : table) snapshot.push_back(entry.second);
    for (const auto& listener : snapshot) {
        listener->valueChanged(value);
        if (object && object->isDeleted()) return;
    }
}

// What the property infos of a definition row ask of its storage, whatever the value type.
// A storage is a field of its object: not copyable.
class PropertyStorageBase {
  public:
    PropertyStorageBase() = default;
    PropertyStorageBase(const PropertyStorageBase&) = delete;
    PropertyStorageBase& operator=(const PropertyStorageBase&) = delete;
    virtual ~PropertyStorageBase() = default;

    // No value type of a storage holds host arrays of its own.
    virtual bool holdsHostArrays() const { return false; }
    virtual tlox::Enumeration<zqArray*> hostArrays(const tlox::COSDataTypePtr&) const { return {}; }

    // The stored value as a value word (chart/framework/props/ValueWord.h).
    virtual tlox::COSValue valueWord() = 0;
    // Stores the value a word carries; a word without one leaves the value as it was.
    virtual void storeWord(tlox::COSValue word) = 0;
    virtual bool carriesValue(tlox::COSValue word) const = 0;
    // The datatype's equality of the stored value and the word's (a boolean compares the values).
    virtual bool isEqualTo(const tlox::COSDataType& type, tlox::COSValue word) = 0;
    virtual bool hasListeners() const = 0;
    // Hands the value that `word` carries to the listeners (notifyValueListeners).
    virtual void notifyListeners(tlox::COSInterface* object, tlox::COSValue word) = 0;

    std::uint8_t mode = 0;  // 0 auto, 1 manual
};

template <class T, class ModePolicy = HasMode, class SavePolicy = NoSerializableStorage>
class PropertyStorage final : public PropertyStorageBase {
    static_assert(std::is_same_v<ModePolicy, HasMode>, "a definition row's storage keeps its mode");

  public:
    using Value = T;
    static constexpr bool kManualSave = std::is_same_v<SavePolicy, SerializeManualProp>;

    tlox::COSValue valueWord() override { return chart::framework::wordOf(value); }
    void storeWord(tlox::COSValue word) override { chart::framework::ValueWord<T>::store(value, word); }
    bool carriesValue(tlox::COSValue word) const override {
        return chart::framework::ValueWord<T>::carries(word);
    }
    bool isEqualTo(const tlox::COSDataType& type, tlox::COSValue word) override {
        if constexpr (std::is_same_v<T, bool>)
            return value == (word.bits() != 0);
        else
            return type.isEqual(valueWord(), word);
    }
    bool hasListeners() const override { return listeners_ && !listeners_->empty(); }
    void notifyListeners(tlox::COSInterface* object, tlox::COSValue word) override {
        if (!hasListeners()) return;
        T copy{};
        chart::framework::ValueWord<T>::store(copy, word);
        const std::shared_ptr<ValueListeners<T>> table = listeners_;  // a listener may replace it
        notifyValueListeners(*table, object, &copy);
    }

    void addListener(std::uint64_t key, std::shared_ptr<ValueListener<T>> listener) {
        if (!listeners_) listeners_ = std::make_shared<ValueListeners<T>>();
        (*listeners_)[key] = std::move(listener);
    }
    void removeListener(std::uint64_t key) {
        if (listeners_) listeners_->erase(key);
    }

    T value{};

  private:
    std::shared_ptr<ValueListeners<T>> listeners_;  // empty until a listener is added
};

}  // namespace gqutils
