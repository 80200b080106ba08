// References that know when their target is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace host {

/// Base of everything a `Ref` can point at: objects and components.
class Tracked {
public:
    /// Stays valid as long as the slot holds the same generation.
    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool valid() const { return generation != 0 && generations_[slot] == generation; }
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

    Ticket ticket() const { return ticket_; }
    bool alive() const { return ticket_.valid(); }

protected:
    /// Empties every reference. The memory stays until the frame ends, so running handlers can finish.
    void expire();

private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> free_slots_;
    Ticket ticket_;
};

[[noreturn]] void throw_empty_reference(const std::type_info& pointer_type);

/// Tests as empty once its target is destroyed. Using an empty one is a problem, not a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), ticket_(target.ticket()) {}
    Ref(T* target) : target_(target), ticket_(target ? target->ticket() : Tracked::Ticket{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ticket_.valid() ? target_ : nullptr; }
    explicit operator bool() const { return ticket_.valid(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!ticket_.valid())
            throw_empty_reference(typeid(T*));
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Tracked::Ticket ticket_;
};

/// Drops the references whose targets are gone.
template <class T>
void remove_dead(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace host
