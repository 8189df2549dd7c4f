#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "messages/WireCodec.h"
#include "messages/WirePack.h"

// The declarators of JSON wire properties: Text, Number, Numbers, Texts,
// Record, Records, NumberPairs, TextPairs, Custom and Unused. How to use them
// is told in messages/WireRecord.h; this file holds their mechanics.

namespace tolvane::wire {

// The record walkers, defined in messages/WireRecord.h.
template <class X>
platform::JsonCursor DecodeObject(X& record, platform::JsonCursor c, DecodeError& error);
template <class X>
void WriteObjectOf(const X& record, platform::JsonWriter& writer);
template <class X>
void RunBeforeWrite(X& record);
template <class X>
bool DecodeEmpty(X& record, DecodeError& error);
template <class X>
const X* SharedEmptyRecord();

// Whether the slots of a class share the record an empty received object
// makes (see WireRecord.h, kWireSharesEmpty).
template <class X>
inline constexpr bool kSharesEmpty = requires {
    requires X::kWireSharesEmpty;
};

template <class Self>
struct PropertyBase {
    std::string_view key;
    int32_t order = 0;

    constexpr explicit PropertyBase(std::string_view k) : key(k), order(KeyOrder(k)) {}

    // The writing position when it differs from the key's digits.
    constexpr Self Order(int32_t n) const {
        Self s = self();
        s.order = n;
        return s;
    }

    template <class D>
    void PrepareWrite(D&) const {}

protected:
    constexpr const Self& self() const { return static_cast<const Self&>(*this); }
    // A copy of this property with one option changed by `f`.
    template <class F>
    constexpr Self Modified(F f) const {
        Self s = self();
        f(s);
        return s;
    }
};

struct ListOptions {
    std::size_t cap = kNoCap;
    bool failWhenLonger = false;
    bool append = false;
    bool fresh = false;
    bool writeEmpty = false;
    bool absentIfEmpty = false;
    std::size_t zerosFrom = kNoCap;
    Absent absent = Absent::Optional;
    std::size_t createCount = 0;
    std::size_t writeCount = kNoCap;
    bool countedNullWhenEmpty = false;
    bool padNull = false;
    std::size_t convertCount = kNoCap;
};

template <class Self>
struct ListPropertyBase : PropertyBase<Self> {
    ListOptions list;

    using PropertyBase<Self>::PropertyBase;

    // At most n wire entries (pairs for a pair array) are looked at.
    constexpr Self Cap(std::size_t n) const {
        return With([n](ListOptions& o) { o.cap = n; });
    }
    // More wire entries than the cap or the fixed array holds fail the message.
    constexpr Self FailWhenLonger() const {
        return With([](ListOptions& o) { o.failWhenLonger = true; });
    }
    // The list or dictionary is not emptied before it is filled.
    constexpr Self Append() const {
        return With([](ListOptions& o) { o.append = true; });
    }
    // A fixed array is zero-filled at every decode, present or not.
    constexpr Self Fresh() const {
        return With([](ListOptions& o) { o.fresh = true; });
    }
    // An empty list is written as [] instead of null.
    constexpr Self WriteEmpty() const {
        return With([](ListOptions& o) { o.writeEmpty = true; });
    }
    // A list is always written as exactly n entries: its first n, then empty
    // ones (0, "" or null) for the slots it does not fill.
    constexpr Self WriteCount(std::size_t n) const {
        return With([n](ListOptions& o) { o.writeCount = n; });
    }
    // With WriteCount: an empty list is written as null, not as n empty entries.
    constexpr Self NullWhenEmpty() const {
        return With([](ListOptions& o) { o.countedNullWhenEmpty = true; });
    }
    // With WriteCount: the slots a list of values does not fill are nulls.
    constexpr Self PadWithNull() const {
        return With([](ListOptions& o) { o.padNull = true; });
    }
    // Written with every entry, but entries from position n on (pairs for a
    // pair array) go out as zero values.
    constexpr Self WriteZerosFrom(std::size_t n) const {
        return With([n](ListOptions& o) { o.zerosFrom = n; });
    }
    // An optional list stays unset when the wire array has no entries at all.
    constexpr Self AbsentIfEmptyArray() const {
        return With([](ListOptions& o) { o.absentIfEmpty = true; });
    }
    // A list (or an optional list) that is missing on the wire becomes a list of n default entries.
    constexpr Self CreateWhenAbsent(std::size_t n = 0) const {
        return With([n](ListOptions& o) {
            o.absent = Absent::Create;
            o.createCount = n;
        });
    }
    // A missing member fails the message.
    constexpr Self Required() const {
        return With([](ListOptions& o) { o.absent = Absent::Required; });
    }
    // Only the first n entries of a list are converted; the later ones are
    // kept as empty entries, so the list still has the wire array's length.
    constexpr Self ConvertFirst(std::size_t n) const {
        return With([n](ListOptions& o) { o.convertCount = n; });
    }

    // A member missing on the wire, for every list property alike: Required
    // fails the message, else the list is left as the absent options say.
    template <class D>
    bool Missing(D& o, DecodeError& e) const;

protected:
    // This property as one of another type (KeyedBy, Into): the key, the
    // order, the list options and the kind's own options (`opt`) all carry
    // over, so an option added to either can never be dropped on the way.
    template <class Other>
    constexpr Other Rebound(Other s) const {
        s.order = this->order;
        s.list = list;
        s.opt = this->self().opt;
        return s;
    }

private:
    template <class F>
    constexpr Self With(F f) const {
        Self s = this->self();
        f(s.list);
        return s;
    }
};

namespace detail {

enum class Step : uint8_t { Take, Skip, Fail };

template <class E>
constexpr bool IsPositive(const E& v) {
    if constexpr (kIsHolder<E>) {
        return HolderValue(v) > 0;
    } else {
        return v > 0;
    }
}

// Greater than 0 for any number, bool or enum value.
template <class E>
constexpr bool IsPositiveValue(const E& v) {
    if constexpr (std::is_enum_v<E>) {
        return static_cast<std::underlying_type_t<E>>(v) > 0;
    } else {
        return v > 0;
    }
}

template <class M>
bool ListAbsent(M& target, const ListOptions& o, DecodeError& error) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Fixed) {
        if (o.fresh) target.fill(typename T::Elem{});
    } else if constexpr (T::kShape == Shape::OptFixed) {
        if (o.absent == Absent::Create && !target) target.emplace();
        if (o.fresh && target) target->fill(typename T::Elem{});
    } else if constexpr (T::kShape == Shape::Vector) {
        if (o.absent == Absent::Create) {
            if (!DecodeBudget::Charge(o.createCount, sizeof(typename T::Elem), error)) return false;
            target.clear();
            target.resize(o.createCount);
        } else if (!o.append) {
            target.clear();
        }
    } else if constexpr (T::kShape == Shape::OptVector) {
        if (o.absent == Absent::Create) {
            if (!DecodeBudget::Charge(o.createCount, sizeof(typename T::Elem), error)) return false;
            target.emplace(o.createCount);
        }
    } else if constexpr (T::kShape == Shape::Dict) {
        if (!o.append) target.Clear();
    }
    return true;
}

// What one entry of a list or dictionary costs: its element, and for a
// dictionary its key and the dictionary's own bookkeeping.
template <class M>
constexpr std::size_t EntryBytes() {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Dict) {
        return sizeof(typename T::Key) + sizeof(typename T::Elem) + 4 * sizeof(void*);
    } else {
        return sizeof(typename T::Elem);
    }
}

// Charges a sequence about to take `count` entries; a fixed array costs
// nothing more than the record it sits in.
template <class M>
bool ChargeEntries(std::size_t count, DecodeError& error) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Fixed || T::kShape == Shape::OptFixed) {
        return true;
    } else {
        return DecodeBudget::Charge(count, EntryBytes<M>(), error);
    }
}

// Gets a sequence ready to be filled; false when it is to stay as it is.
template <class M>
bool PrepareList(M& target, const ListOptions& o, std::size_t wireLength) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Fixed) {
        if (o.fresh) target.fill(typename T::Elem{});
    } else if constexpr (T::kShape == Shape::OptFixed) {
        if (o.absentIfEmpty && wireLength == 0) return false;
        if (!target) target.emplace();
        if (o.fresh) target->fill(typename T::Elem{});
    } else if constexpr (T::kShape == Shape::Vector) {
        if (!o.append) target.clear();
    } else if constexpr (T::kShape == Shape::OptVector) {
        if (o.absentIfEmpty && wireLength == 0) return false;
        // A list already there keeps its room (a record may make its list
        // whole before the wire fills it).
        if (!target) {
            target.emplace();
        } else if (!o.append) {
            target->clear();
        }
    } else if constexpr (T::kShape == Shape::Dict) {
        if (!o.append) target.Clear();
    }
    return true;
}

// Entry i of a fixed array (an index past its end is ignored; the readers
// never pass one), or a new entry at the end of a list.
template <class M, class E>
void Place(M& target, std::size_t i, E&& item) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Fixed) {
        // GCC's dangling-pointer check misreads the move of a large record
        // from the reader's local entry into a fixed array slot (the record
        // holds no pointer); the move itself is plain member-wise.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        if (i < target.size()) target[i] = std::forward<E>(item);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    } else if constexpr (T::kShape == Shape::OptFixed) {
        if (i < target->size()) (*target)[i] = std::forward<E>(item);
    } else if constexpr (T::kShape == Shape::Vector) {
        target.push_back(std::forward<E>(item));
    } else {
        target->push_back(std::forward<E>(item));
    }
}

// Walks a wire array into a fixed array or a list: at most the cap (and the
// fixed size) of entries is looked at, each charged as it comes; each goes
// through `conv` (which sets the step and returns the cursor past the
// entry), then `keep`. Entries past what is looked at are checked and
// skipped.
template <class M, class Conv, class Keep>
platform::JsonCursor ReadList(M& target, platform::JsonCursor c, const ListOptions& o, Conv&& conv, Keep&& keep,
                              DecodeError& error) {
    using T = Container<M>;
    using E = typename T::Elem;
    static_assert(T::kShape != Shape::None && T::kShape != Shape::Dict,
                  "an array property fills a std::array, a std::vector or a std::optional of one");
    if (c.Peek() != '[') return FailAt(error, kNotArray);
    const std::size_t limit = std::min(o.cap, T::kSize);
    c = c.Next();
    const bool empty = c.Peek() == ']';
    if (!PrepareList(target, o, empty ? 0 : 1) || empty) {
        if (empty) return c.Next();
        // An array that leaves the list unset is only looked at.
        return SkipValue(platform::JsonCursor{c.text, c.at - 1}, error);
    }
    for (std::size_t i = 0;; ++i) {
        if (i >= limit) {
            if (o.failWhenLonger) return FailAt(error, kTooMany);
            c = SkipValue(c, error);
            if (c.Failed()) return c;
        } else {
            if (!ChargeEntries<M>(1, error)) return platform::kJsonFault;
            if constexpr ((T::kShape == Shape::Vector || T::kShape == Shape::OptVector) && !std::is_same_v<E, bool>) {
                // Built in place at the end; an entry that is not kept is taken off again.
                auto& list = [&]() -> auto& {
                    if constexpr (T::kShape == Shape::Vector) {
                        return target;
                    } else {
                        return *target;
                    }
                }
                ();
                E& item = list.emplace_back();
                if (i >= o.convertCount) {
                    c = SkipValue(c, error);
                    if (c.Failed()) return c;
                } else {
                    Step step = Step::Take;
                    c = conv(c, item, step, error);
                    if (c.Failed()) {
                        list.pop_back();
                        PrefixIndex(error, i);
                        return c;
                    }
                    if (step != Step::Take || !keep(item)) list.pop_back();
                }
            } else {
                E item{};
                if (i >= o.convertCount) {
                    c = SkipValue(c, error);
                    if (c.Failed()) return c;
                    Place(target, i, std::move(item));
                } else {
                    Step step = Step::Take;
                    c = conv(c, item, step, error);
                    if (c.Failed()) {
                        PrefixIndex(error, i);
                        return c;
                    }
                    if (step == Step::Take && keep(item)) Place(target, i, std::move(item));
                }
            }
        }
        const char sep = c.Peek();
        if (sep == ']') return c.Next();
        if (sep != ',') return Malformed(error);
        c = c.Next();
    }
}

template <class M, class WriteElem>
void WriteList(const M& v, platform::JsonWriter& w, bool writeEmpty, WriteElem&& we) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::Fixed) {
        w.BeginArray();
        for (const auto& x : v) we(x);
        w.EndArray();
    } else if constexpr (T::kShape == Shape::Vector) {
        if (v.empty() && !writeEmpty) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (const auto& x : v) we(x);
        w.EndArray();
    } else if constexpr (T::kShape == Shape::OptVector || T::kShape == Shape::OptFixed) {
        if (!v) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (const auto& x : *v) we(x);
        w.EndArray();
    } else {
        if (v.Count() == 0 && !writeEmpty) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (const auto& pair : v) we(pair.Value);
        w.EndArray();
    }
}

// A list written as exactly `count` entries: the first ones it holds, then
// `pad` for each empty slot; null for an empty list when the options say so.
template <class M, class WriteElem, class WritePad>
void WriteCounted(const M& v, platform::JsonWriter& w, const ListOptions& o, WriteElem&& we, WritePad&& pad) {
    using T = Container<M>;
    static_assert(T::kShape == Shape::Vector || T::kShape == Shape::OptVector,
                  "WriteCount is for lists (a fixed array always writes its size)");
    if (o.countedNullWhenEmpty) {
        bool empty;
        if constexpr (T::kShape == Shape::Vector) {
            empty = v.empty();
        } else {
            empty = !v || v->empty();
        }
        if (empty) {
            w.Null();
            return;
        }
    }
    const std::size_t count = o.writeCount;
    std::size_t written = 0;
    w.BeginArray();
    auto each = [&](const auto& list) {
        for (const auto& x : list) {
            if (written == count) break;
            we(x);
            ++written;
        }
    };
    if constexpr (T::kShape == Shape::Vector) {
        each(v);
    } else if (v) {
        each(*v);
    }
    for (; written < count; ++written) pad();
    w.EndArray();
}

template <class M, class F>
void ForEachEntry(M& v, F&& f) {
    using T = Container<M>;
    if constexpr (T::kShape == Shape::OptVector || T::kShape == Shape::OptFixed) {
        if (v)
            for (auto& x : *v) f(x);
    } else if constexpr (T::kShape == Shape::Dict) {
        // Find does not count as a change, so the walk stays valid.
        for (const auto& pair : v) f(*v.Find(pair.Key));
    } else {
        for (auto& x : v) f(x);
    }
}

// Inline: every entry of a number or text array goes through it.
template <bool kText, class T>
[[gnu::always_inline]] inline platform::JsonCursor ReadValue(platform::JsonCursor c, T& out, bool strict, BoolRule rule,
                                                             int32_t scale, DecodeError& error) {
    if constexpr (kText) {
        return ReadTextValue(c, out, strict, rule, error);
    } else {
        return ReadNumberValue(c, out, rule, scale, error);
    }
}

template <bool kText, class T>
void WriteValue(platform::JsonWriter& w, const T& value, int32_t scale) {
    if constexpr (kText) {
        WriteTextValue(w, value);
    } else {
        WriteNumberValue(w, value, scale);
    }
}

// Adds an entry of a keyed list under its key. A key already there fails the
// message (false), keeps the first entry or takes the last, as `rule` says.
template <class M, class K, class V>
bool InsertKeyed(M& target, const K& key, V&& value, RepeatedKey rule, DecodeError& error) {
    if constexpr (std::is_same_v<V, typename Container<M>::Elem>) {
        // A record made for the entry is moved in with one lookup.
        if (target.TryAdd(key, std::move(value))) return true;
    } else if (!target.ContainsKey(key)) {
        target.Add(key, std::forward<V>(value));
        return true;
    }
    if (rule == RepeatedKey::Fail) return Fail(error, kRepeatedKey);
    if (rule == RepeatedKey::KeepLast) target.Set(key, std::forward<V>(value));
    return true;
}

}  // namespace detail

template <class Self>
template <class D>
bool ListPropertyBase<Self>::Missing(D& o, DecodeError& e) const {
    if (list.absent == Absent::Required) return detail::Fail(e, detail::kRequired);
    return detail::ListAbsent(o.*(this->self().member), list, e);
}

// ---- Text: a decimal text, flag text or text property ----

template <class C, class M>
struct TextProperty : PropertyBase<TextProperty<C, M>> {
    static_assert(detail::kIsTextValue<M>, "Text fills a number, bool, enum, std::string or OptionalText field");
    M C::*member;
    bool strict = false;
    bool keepWhenMissing = false;
    BoolRule boolRule = BoolRule::Default;

    constexpr TextProperty(std::string_view k, M C::*m) : PropertyBase<TextProperty>(k), member(m) {}

    // Converted only when the member is there: a missing or null member
    // leaves the field as it was (an empty text still reads as 0).
    constexpr TextProperty KeepWhenMissing() const {
        return this->Modified([&](TextProperty& s) { s.keepWhenMissing = true; });
    }

    // A text that is not empty and does not parse fails the message (instead of reading as 0).
    constexpr TextProperty Strict() const {
        return this->Modified([&](TextProperty& s) { s.strict = true; });
    }
    constexpr TextProperty BoolWhen(BoolRule rule) const {
        return this->Modified([&](TextProperty& s) { s.boolRule = rule; });
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        detail::WriteTextValue(w, o.*member);
    }
    template <class D>
    [[gnu::always_inline]] platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        return detail::ReadTextValue(c, o.*member, strict, boolRule, e);
    }
    template <class D>
    bool Missing(D& o, DecodeError&) const {
        if (!keepWhenMissing) detail::ResetValue(o.*member);
        return true;
    }
};

template <class C, class M>
constexpr TextProperty<C, M> Text(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- Number: a JSON number property ----

template <class C, class M>
struct NumberProperty : PropertyBase<NumberProperty<C, M>> {
    static_assert(detail::kIsNumberValue<M>, "Number fills an integer, bool, enum or float field");
    M C::*member;
    BoolRule boolRule = BoolRule::Default;
    int32_t scale = 1;

    constexpr NumberProperty(std::string_view k, M C::*m) : PropertyBase<NumberProperty>(k), member(m) {}

    constexpr NumberProperty BoolWhen(BoolRule rule) const {
        return this->Modified([&](NumberProperty& s) { s.boolRule = rule; });
    }
    // A float field travelling as value x factor, truncated.
    constexpr NumberProperty Scale(int32_t factor) const {
        return this->Modified([&](NumberProperty& s) { s.scale = factor; });
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        detail::WriteNumberValue(w, o.*member, scale);
    }
    template <class D>
    [[gnu::always_inline]] platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        return detail::ReadNumberValue(c, o.*member, boolRule, scale, e);
    }
    template <class D>
    bool Missing(D& o, DecodeError&) const {
        detail::ResetValue(o.*member);
        return true;
    }
};

template <class C, class M>
constexpr NumberProperty<C, M> Number(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- Numbers / Texts: a number array or a text array ----

template <class C, class M, bool kText>
struct ValuesProperty : ListPropertyBase<ValuesProperty<C, M, kText>> {
    using E = typename detail::Container<M>::Elem;
    static_assert(kText ? detail::kIsTextValue<E> : detail::kIsNumberValue<E>,
                  "the element type does not fit this kind of array");
    M C::*member;
    bool strict = false;
    BoolRule boolRule = BoolRule::Default;
    int32_t scale = 1;
    bool (*keepIf)(const E&) = nullptr;

    constexpr ValuesProperty(std::string_view k, M C::*m) : ListPropertyBase<ValuesProperty>(k), member(m) {}

    // Only entries for which fn is true are kept (after the cap is applied).
    constexpr ValuesProperty KeepIf(bool (*fn)(const E&)) const {
        ValuesProperty s = *this;
        s.keepIf = fn;
        return s;
    }
    // Only entries greater than 0 are kept.
    constexpr ValuesProperty KeepPositive() const { return KeepIf(&detail::IsPositive<E>); }
    constexpr ValuesProperty Strict() const {
        return this->Modified([&](ValuesProperty& s) { s.strict = true; });
    }
    constexpr ValuesProperty BoolWhen(BoolRule rule) const {
        return this->Modified([&](ValuesProperty& s) { s.boolRule = rule; });
    }
    constexpr ValuesProperty Scale(int32_t factor) const {
        return this->Modified([&](ValuesProperty& s) { s.scale = factor; });
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        const E zero{};
        std::size_t i = 0;
        auto one = [&](const E& x) { detail::WriteValue<kText>(w, i++ < this->list.zerosFrom ? x : zero, scale); };
        if (this->list.writeCount != kNoCap) {
            if constexpr (detail::Container<M>::kShape == detail::Shape::Vector ||
                          detail::Container<M>::kShape == detail::Shape::OptVector) {
                detail::WriteCounted(o.*member, w, this->list, one, [&] {
                    if (this->list.padNull) {
                        w.Null();
                    } else {
                        one(zero);
                    }
                });
                return;
            }
        }
        detail::WriteList(o.*member, w, this->list.writeEmpty, one);
    }
    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        return detail::ReadList(
            o.*member, c, this->list,
            [&](platform::JsonCursor entry, E& out, detail::Step&, DecodeError& err) {
                return detail::ReadValue<kText>(entry, out, strict, boolRule, scale, err);
            },
            [&](const E& x) { return !keepIf || keepIf(x); }, e);
    }
};

template <class C, class M>
constexpr ValuesProperty<C, M, false> Numbers(std::string_view key, M C::*member) {
    return {key, member};
}
template <class C, class M>
constexpr ValuesProperty<C, M, true> Texts(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- Record: one nested record ----

template <class C, class M>
struct RecordProperty : PropertyBase<RecordProperty<C, M>> {
    using X = typename detail::Unwrap<M>::type;
    static constexpr bool kOptional = detail::IsOptional<M>::value;
    M C::*member;
    Absent absent = Absent::Optional;

    constexpr RecordProperty(std::string_view k, M C::*m) : PropertyBase<RecordProperty>(k), member(m) {}

    // A missing or null record fails the message.
    constexpr RecordProperty Required() const {
        return this->Modified([&](RecordProperty& s) { s.absent = Absent::Required; });
    }
    // A missing or null record leaves a new record converted as an object
    // without members, so every one of its own missing rules applies
    // (std::optional field).
    constexpr RecordProperty CreateWhenAbsent() const {
        return this->Modified([&](RecordProperty& s) { s.absent = Absent::Create; });
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        if constexpr (kOptional) {
            if (o.*member) {
                WriteObjectOf(*(o.*member), w);
            } else {
                w.Null();
            }
        } else {
            WriteObjectOf(o.*member, w);
        }
    }
    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        if constexpr (kOptional) {
            return DecodeObject((o.*member).emplace(), c, e);
        } else {
            // The record it held goes before the new one is made: the two
            // (and the lists each makes) are never held at once.
            { [[maybe_unused]] const X old = std::move(o.*member); }
            o.*member = X{};
            return DecodeObject(o.*member, c, e);
        }
    }
    template <class D>
    bool Missing(D& o, DecodeError& e) const {
        if (absent == Absent::Required) return detail::Fail(e, detail::kRequired);
        if constexpr (kOptional) {
            if (absent == Absent::Create && !(o.*member)) return DecodeEmpty((o.*member).emplace(), e);
        }
        return true;
    }
    template <class D>
    void PrepareWrite(D& o) const {
        if constexpr (kOptional) {
            if (o.*member) RunBeforeWrite(*(o.*member));
        } else {
            RunBeforeWrite(o.*member);
        }
    }
};

template <class C, class M>
constexpr RecordProperty<C, M> Record(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- Records: an array of records ----

// The options of Records beyond the list options, kept apart so that
// KeyedBy carries them over whole.
template <class X>
struct RecordsOptions {
    NullEntries nulls = NullEntries::Default;
    RepeatedKey repeated = RepeatedKey::Fail;
    bool (*keepIf)(const X&) = nullptr;
};

template <class C, class M, class KeyPtr = std::nullptr_t>
struct RecordsProperty : ListPropertyBase<RecordsProperty<C, M, KeyPtr>> {
    using Traits = detail::Container<M>;
    using E = typename Traits::Elem;
    using X = typename detail::Unwrap<E>::type;
    static constexpr bool kOptionalEntries = detail::IsOptional<E>::value;
    static constexpr bool kDict = Traits::kShape == detail::Shape::Dict;
    static_assert(Traits::kShape != detail::Shape::None,
                  "Records fills a std::array, a std::vector, a std::optional<std::vector> or a DictionaryView");

    M C::*member;
    KeyPtr keyOf{};
    RecordsOptions<X> opt;

    constexpr RecordsProperty(std::string_view k, M C::*m) : ListPropertyBase<RecordsProperty>(k), member(m) {}

    // A DictionaryView is filled under this field of each record.
    template <class K>
    constexpr RecordsProperty<C, M, K X::*> KeyedBy(K X::*field) const {
        auto s = this->Rebound(RecordsProperty<C, M, K X::*>(this->key, member));
        s.keyOf = field;
        return s;
    }
    constexpr RecordsProperty OnNull(NullEntries rule) const {
        return this->Modified([&](RecordsProperty& s) { s.opt.nulls = rule; });
    }
    constexpr RecordsProperty OnRepeatedKey(RepeatedKey rule) const {
        return this->Modified([&](RecordsProperty& s) { s.opt.repeated = rule; });
    }
    // A record is kept only when fn is true for it (after its own conversion).
    constexpr RecordsProperty KeepIf(bool (*fn)(const X&)) const {
        RecordsProperty s = *this;
        s.opt.keepIf = fn;
        return s;
    }

    constexpr NullEntries NullRule() const {
        if (opt.nulls != NullEntries::Default) return opt.nulls;
        return kOptionalEntries ? NullEntries::Keep : NullEntries::Skip;
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        auto one = [&](const E& x) {
            if constexpr (kOptionalEntries) {
                if (x) {
                    WriteObjectOf(*x, w);
                } else {
                    w.Null();
                }
            } else {
                WriteObjectOf(x, w);
            }
        };
        if (this->list.writeCount != kNoCap) {
            if constexpr (Traits::kShape == detail::Shape::Vector || Traits::kShape == detail::Shape::OptVector) {
                detail::WriteCounted(o.*member, w, this->list, one, [&] { w.Null(); });
                return;
            }
        }
        detail::WriteList(o.*member, w, this->list.writeEmpty, one);
    }

    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        if constexpr (kDict) {
            return ReadKeyed(o.*member, c, e);
        } else {
            return detail::ReadList(
                o.*member, c, this->list,
                [&](platform::JsonCursor entry, E& out, detail::Step& step, DecodeError& err) {
                    return Convert(entry, out, step, err);
                },
                [&](const E& x) {
                    if (!opt.keepIf) return true;
                    if constexpr (kOptionalEntries) {
                        return !x || opt.keepIf(*x);
                    } else {
                        return opt.keepIf(x);
                    }
                },
                e);
        }
    }

    template <class D>
    void PrepareWrite(D& o) const {
        // A class whose slots share records has no write hooks of its own
        // or below it, and a shared record is never changed.
        if constexpr (kSharesEmpty<X>) return;
        detail::ForEachEntry(o.*member, [](E& x) {
            if constexpr (kOptionalEntries) {
                if (x) RunBeforeWrite(*x);
            } else {
                RunBeforeWrite(x);
            }
        });
    }

private:
    platform::JsonCursor Convert(platform::JsonCursor c, E& out, detail::Step& step, DecodeError& e) const {
        if (c.Peek() == 'n') {
            const platform::JsonCursor after = platform::JsonSkipNull(c);
            if (after.Failed()) return detail::Malformed(e);
            switch (NullRule()) {
                case NullEntries::Fail: return detail::FailAt(e, detail::kNullEntry);
                case NullEntries::Keep:
                    if constexpr (kOptionalEntries) {
                        out.reset();
                        step = detail::Step::Take;
                        return after;
                    }
                    step = detail::Step::Skip;
                    return after;
                default: step = detail::Step::Skip; return after;
            }
        }
        X* record;
        if constexpr (detail::IsSlot<E>::value) {
            if constexpr (kSharesEmpty<X>) {
                // Every empty object makes the same record: its slot reads
                // the one kept for all of them, at no cost.
                if (c.Peek() == '{' && c.text[c.at[1]] == '}') {
                    if (const X* shared = SharedEmptyRecord<X>()) {
                        out.Share(*shared);
                        step = detail::Step::Take;
                        return c.Skip(2);
                    }
                }
            }
            // The record of a slot is allocated apart from the list.
            if (!DecodeBudget::Charge(1, sizeof(X), e)) return platform::kJsonFault;
            record = &out.emplace();
        } else if constexpr (kOptionalEntries) {
            record = &out.emplace();
        } else {
            record = &out;
        }
        step = detail::Step::Take;
        return DecodeObject(*record, c, e);
    }

    platform::JsonCursor ReadKeyed(M& target, platform::JsonCursor c, DecodeError& e) const {
        static_assert(!std::is_same_v<KeyPtr, std::nullptr_t>, "a DictionaryView of records needs KeyedBy");
        static_assert(!kOptionalEntries, "a DictionaryView holds records, not optional records");
        if (c.Peek() != '[') return detail::FailAt(e, detail::kNotArray);
        if (!this->list.append) target.Clear();
        c = c.Next();
        if (c.Peek() == ']') return c.Next();
        for (std::size_t i = 0;; ++i) {
            if (i >= this->list.cap) {
                if (this->list.failWhenLonger) return detail::FailAt(e, detail::kTooMany);
                c = detail::SkipValue(c, e);
                if (c.Failed()) return c;
            } else {
                if (!detail::ChargeEntries<M>(1, e)) return platform::kJsonFault;
                // Each record is decoded in the slot it takes, and filed under
                // its key once it is read; a record that is not kept gives its
                // slot back.
                auto added = target.BeginAdd();
                X& record = added.Value();
                detail::Step step = detail::Step::Take;
                c = Convert(c, record, step, e);
                if (c.Failed()) {
                    detail::PrefixIndex(e, i);
                    return c;
                }
                if (step == detail::Step::Take && (!opt.keepIf || opt.keepIf(record))) {
                    const auto recordKey = record.*keyOf;
                    if (!added.Add(recordKey)) {
                        if (opt.repeated == RepeatedKey::Fail) {
                            detail::Fail(e, detail::kRepeatedKey);
                            detail::PrefixIndex(e, i);
                            return platform::kJsonFault;
                        }
                        if (opt.repeated == RepeatedKey::KeepLast) target.Set(recordKey, std::move(record));
                    }
                }
            }
            const char sep = c.Peek();
            if (sep == ']') return c.Next();
            if (sep != ',') return detail::Malformed(e);
            c = c.Next();
        }
    }
};

template <class C, class M>
constexpr RecordsProperty<C, M> Records(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- NumberPairs / TextPairs: a dictionary or a list of two-field records
// travelling as one flat array, key at the even and value at the odd position ----

// The options of NumberPairs / TextPairs beyond the list options, kept apart
// so that Into carries them over whole.
struct PairsOptions {
    RepeatedKey repeated = RepeatedKey::Fail;
    bool strict = false;
    bool keepPositive = false;
    BoolRule keyRule = BoolRule::Default;
    BoolRule valueRule = BoolRule::Default;
    int32_t scale = 1;
    bool positiveKeys = false;
};

template <class C, class M, bool kText, class FirstPtr = std::nullptr_t, class SecondPtr = std::nullptr_t>
struct PairsProperty : ListPropertyBase<PairsProperty<C, M, kText, FirstPtr, SecondPtr>> {
    using Traits = detail::Container<M>;
    static constexpr bool kDict = Traits::kShape == detail::Shape::Dict;

    M C::*member;
    FirstPtr first{};
    SecondPtr second{};
    PairsOptions opt;

    constexpr PairsProperty(std::string_view k, M C::*m) : ListPropertyBase<PairsProperty>(k), member(m) {}

    // A list of records: the pair's key goes into field a, its value into b.
    template <class A, class B, class X>
    constexpr PairsProperty<C, M, kText, A X::*, B X::*> Into(A X::*a, B X::*b) const {
        auto s = this->Rebound(PairsProperty<C, M, kText, A X::*, B X::*>(this->key, member));
        s.first = a;
        s.second = b;
        return s;
    }
    constexpr PairsProperty OnRepeatedKey(RepeatedKey rule) const {
        return this->Modified([&](PairsProperty& s) { s.opt.repeated = rule; });
    }
    constexpr PairsProperty Strict() const {
        return this->Modified([&](PairsProperty& s) { s.opt.strict = true; });
    }
    // Only pairs whose key and value are both greater than 0 are kept; the
    // others still count towards the cap.
    constexpr PairsProperty KeepPositive() const {
        return this->Modified([&](PairsProperty& s) { s.opt.keepPositive = true; });
    }
    // How a bool value is read (for example NonZero: any non-zero number is true).
    constexpr PairsProperty ValueWhen(BoolRule rule) const {
        return this->Modified([&](PairsProperty& s) { s.opt.valueRule = rule; });
    }
    // A float value travelling as value x factor, truncated.
    constexpr PairsProperty Scale(int32_t factor) const {
        return this->Modified([&](PairsProperty& s) { s.opt.scale = factor; });
    }
    // Only pairs whose key is greater than 0 are kept (skipped pairs still count towards the cap).
    constexpr PairsProperty KeepPositiveKeys() const {
        return this->Modified([&](PairsProperty& s) { s.opt.positiveKeys = true; });
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        const M& v = o.*member;
        if constexpr (kDict) {
            if (v.Count() == 0 && !this->list.writeEmpty) {
                w.Null();
                return;
            }
            w.BeginArray();
            for (const auto& pair : v) {
                detail::WriteValue<kText>(w, pair.Key, 1);
                detail::WriteValue<kText>(w, pair.Value, opt.scale);
            }
            w.EndArray();
        } else {
            const typename Traits::Elem zero{};
            std::size_t i = 0;
            detail::WriteList(v, w, this->list.writeEmpty, [&](const auto& entry) {
                const auto& x = i++ < this->list.zerosFrom ? entry : zero;
                detail::WriteValue<kText>(w, x.*first, 1);
                detail::WriteValue<kText>(w, x.*second, opt.scale);
            });
        }
    }

    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        M& target = o.*member;
        if (c.Peek() != '[') return detail::FailAt(e, detail::kNotArray);
        const std::size_t limit = std::min(this->list.cap, Traits::kSize);
        c = c.Next();
        const bool empty = c.Peek() == ']';
        if (!detail::PrepareList(target, this->list, empty ? 0 : 1) || empty) return c.Next();
        KeyType pairKey{};
        for (std::size_t pair = 0;; ++pair) {
            // The key entry, and where it ends: a trailing single entry is
            // only looked at.
            const char kind = c.Peek();
            const platform::JsonCursor afterKey = kind == '{' || kind == '[' ? detail::SkipValue(c, e) : c.Next();
            if (afterKey.Failed()) return afterKey;
            if (afterKey.Peek() == ']') {
                const platform::JsonCursor end = detail::SkipValue(c, e);
                return end.Failed() ? end : end.Next();
            }
            if (afterKey.Peek() != ',') return detail::Malformed(e);
            const platform::JsonCursor valueAt = afterKey.Next();
            platform::JsonCursor after;
            if (pair >= limit) {
                if (this->list.failWhenLonger) return detail::FailAt(e, detail::kTooMany);
                if (detail::SkipValue(c, e).Failed()) return platform::kJsonFault;
                after = detail::SkipValue(valueAt, e);
                if (after.Failed()) return after;
            } else {
                if (!detail::ChargeEntries<M>(1, e)) return platform::kJsonFault;
                if (detail::ReadValue<kText>(c, pairKey, opt.strict, opt.keyRule, 1, e).Failed()) {
                    detail::PrefixIndex(e, 2 * pair);
                    return platform::kJsonFault;
                }
                ValueType pairValue{};
                after = detail::ReadValue<kText>(valueAt, pairValue, opt.strict, opt.valueRule, opt.scale, e);
                if (after.Failed()) {
                    detail::PrefixIndex(e, 2 * pair + 1);
                    return after;
                }
                if (!((opt.positiveKeys && !detail::IsPositiveValue(pairKey)) ||
                      (opt.keepPositive &&
                       !(detail::IsPositiveValue(pairKey) && detail::IsPositiveValue(pairValue))))) {
                    if (!Store(target, pair, pairKey, std::move(pairValue), e)) {
                        detail::PrefixIndex(e, 2 * pair);
                        return platform::kJsonFault;
                    }
                }
            }
            const char sep = after.Peek();
            if (sep == ']') return after.Next();
            if (sep != ',') return detail::Malformed(e);
            c = after.Next();
        }
    }

private:
    struct NoField {};
    template <class P>
    struct MemberType {
        using type = NoField;
    };
    template <class T, class X>
    struct MemberType<T X::*> {
        using type = T;
        using owner = X;
    };
    struct DictTypes {
        using Key = typename Traits::Key;
        using Value = typename Traits::Elem;
    };
    struct RecordTypes {
        using Key = typename MemberType<FirstPtr>::type;
        using Value = typename MemberType<SecondPtr>::type;
    };
    template <bool kIsDict, class Dummy = void>
    struct Pick {
        using type = DictTypes;
    };
    template <class Dummy>
    struct Pick<false, Dummy> {
        using type = RecordTypes;
    };
    using KeyType = typename Pick<kDict>::type::Key;
    using ValueType = typename Pick<kDict>::type::Value;

    bool Store(M& target, std::size_t pair, const KeyType& k, ValueType&& value, DecodeError& e) const {
        if constexpr (kDict) {
            return detail::InsertKeyed(target, k, std::move(value), opt.repeated, e);
        } else {
            static_assert(!std::is_same_v<FirstPtr, std::nullptr_t>, "a list of pair records needs Into(&X::a, &X::b)");
            // The two fields go straight into the entry's slot: a record
            // built aside and moved in reads back both fields just written.
            using Elem = typename Traits::Elem;
            Elem* slot = nullptr;
            if constexpr (Traits::kShape == detail::Shape::Fixed) {
                if (pair < target.size()) slot = &(target[pair] = Elem{});
            } else if constexpr (Traits::kShape == detail::Shape::OptFixed) {
                if (pair < target->size()) slot = &((*target)[pair] = Elem{});
            } else if constexpr (Traits::kShape == detail::Shape::Vector) {
                slot = &target.emplace_back();
            } else {
                slot = &target->emplace_back();
            }
            if (slot) {
                slot->*first = k;
                slot->*second = std::move(value);
            }
        }
        return true;
    }
};

template <class C, class M>
constexpr PairsProperty<C, M, false> NumberPairs(std::string_view key, M C::*member) {
    return {key, member};
}
template <class C, class M>
constexpr PairsProperty<C, M, true> TextPairs(std::string_view key, M C::*member) {
    return {key, member};
}

// ---- MapRecords: a dictionary travelling as an array of two-field records ----

template <class C, class M, class X, class A, class B>
struct MapRecordsProperty : ListPropertyBase<MapRecordsProperty<C, M, X, A, B>> {
    using Traits = detail::Container<M>;
    static_assert(Traits::kShape == detail::Shape::Dict, "MapRecords fills a DictionaryView");
    M C::*member;
    A X::*keyField;
    B X::*valueField;
    RepeatedKey repeated = RepeatedKey::Fail;

    constexpr MapRecordsProperty(std::string_view k, M C::*m, A X::*a, B X::*b)
        : ListPropertyBase<MapRecordsProperty>(k), member(m), keyField(a), valueField(b) {}

    constexpr MapRecordsProperty OnRepeatedKey(RepeatedKey rule) const {
        return this->Modified([&](MapRecordsProperty& s) { s.repeated = rule; });
    }

    // One new record per entry, in the dictionary's order, each written after
    // its own write hooks.
    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        const M& v = o.*member;
        if (v.Count() == 0 && !this->list.writeEmpty) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (const auto& pair : v) {
            X record{};
            record.*keyField = static_cast<A>(pair.Key);
            record.*valueField = static_cast<B>(pair.Value);
            RunBeforeWrite(record);
            WriteObjectOf(record, w);
        }
        w.EndArray();
    }

    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        M& target = o.*member;
        if (c.Peek() != '[') return detail::FailAt(e, detail::kNotArray);
        if (!this->list.append) target.Clear();
        c = c.Next();
        if (c.Peek() == ']') return c.Next();
        for (std::size_t i = 0;; ++i) {
            if (i >= this->list.cap) {
                if (this->list.failWhenLonger) return detail::FailAt(e, detail::kTooMany);
                c = detail::SkipValue(c, e);
                if (c.Failed()) return c;
            } else if (c.Peek() == 'n') {
                if (!detail::ChargeEntries<M>(1, e)) return platform::kJsonFault;
                c = platform::JsonSkipNull(c);
                if (c.Failed()) return detail::Malformed(e);
            } else {
                if (!detail::ChargeEntries<M>(1, e)) return platform::kJsonFault;
                X record{};
                c = DecodeObject(record, c, e);
                if (c.Failed()) {
                    detail::PrefixIndex(e, i);
                    return c;
                }
                if (!detail::InsertKeyed(target, record.*keyField, record.*valueField, repeated, e)) {
                    detail::PrefixIndex(e, i);
                    return platform::kJsonFault;
                }
            }
            const char sep = c.Peek();
            if (sep == ']') return c.Next();
            if (sep != ',') return detail::Malformed(e);
            c = c.Next();
        }
    }
};

// `MapRecords("1HP", &S::dicHeroHP, &CUpdateHeroHP::m_lOnlyID, &CUpdateHeroHP::m_nHP)`:
// each entry is one record, its key in the first field and its value in the second.
template <class C, class M, class X, class A, class B>
constexpr MapRecordsProperty<C, M, X, A, B> MapRecords(std::string_view key, M C::*member, A X::*keyField,
                                                       B X::*valueField) {
    return {key, member, keyField, valueField};
}

// ---- Custom: a property with its own conversion (the rare exception) ----

template <class C>
struct CustomProperty : PropertyBase<CustomProperty<C>> {
    using ReadFn = platform::JsonCursor (*)(C&, platform::JsonCursor, DecodeError&);
    using WriteFn = void (*)(const C&, platform::JsonWriter&);
    using AbsentFn = bool (*)(C&, DecodeError&);
    ReadFn read;
    WriteFn write;
    AbsentFn absent;

    constexpr CustomProperty(std::string_view k, ReadFn r, WriteFn w, AbsentFn a)
        : PropertyBase<CustomProperty>(k), read(r), write(w), absent(a) {}

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        if (write) {
            write(o, w);
        } else {
            w.Null();
        }
    }
    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        return read ? read(o, c, e) : detail::SkipValue(c, e);
    }
    template <class D>
    bool Missing(D& o, DecodeError& e) const {
        return !absent || absent(o, e);
    }
};

// read converts the member's value (never null: a null member is a missing
// one) and returns the cursor past it (a failed cursor on a failure), write
// writes one JSON value, absent (optional) handles a missing member.
template <class C>
constexpr CustomProperty<C> Custom(std::string_view key,
                                   platform::JsonCursor (*read)(C&, platform::JsonCursor, DecodeError&),
                                   void (*write)(const C&, platform::JsonWriter&),
                                   bool (*absent)(C&, DecodeError&) = nullptr) {
    return {key, read, write, absent};
}

// ---- Within: a property whose typed field belongs to a record the class holds ----

template <class C, class R, class P>
struct WithinProperty : PropertyBase<WithinProperty<C, R, P>> {
    R C::*holder;
    P inner;

    constexpr WithinProperty(R C::*h, P p) : PropertyBase<WithinProperty>(p.key), holder(h), inner(p) {
        this->order = p.order;
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        inner.Write(o.*holder, w);
    }
    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        return inner.Read(o.*holder, c, e);
    }
    template <class D>
    bool Missing(D& o, DecodeError& e) const {
        return inner.Missing(o.*holder, e);
    }
    template <class D>
    void PrepareWrite(D& o) const {
        inner.PrepareWrite(o.*holder);
    }
};

// `Within(&S::cCharAttr, Texts("1CR", &S_CharAttr::nAttr))`: the key is the
// class's own, the typed field is the held record's, by every rule of `inner`.
template <class C, class R, class P>
constexpr WithinProperty<C, R, P> Within(R C::*holder, P inner) {
    return {holder, inner};
}

// ---- Unused: a property the client neither reads nor fills (always null) ----

struct UnusedProperty : PropertyBase<UnusedProperty> {
    constexpr explicit UnusedProperty(std::string_view k) : PropertyBase<UnusedProperty>(k) {}

    template <class D>
    void Write(const D&, platform::JsonWriter& w) const {
        w.Null();
    }
    template <class D>
    platform::JsonCursor Read(D&, platform::JsonCursor c, DecodeError& e) const {
        return detail::SkipValue(c, e);
    }
    template <class D>
    bool Missing(D&, DecodeError&) const {
        return true;
    }
};

constexpr UnusedProperty Unused(std::string_view key) { return UnusedProperty(key); }

// ---- The list a class's Wire() returns ----

template <class... Ps>
struct FieldList {
    Pack<Ps...> items;
};

template <class... Ps>
constexpr FieldList<Ps...> Fields(Ps... properties) {
    return FieldList<Ps...>{MakePack(properties...)};
}

}  // namespace tolvane::wire
