/*
 * Issues each tracked object a slot and generation, and ends its references by raising the slot's
 * generation before the slot is reused.
 */
#include "host/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "host/problem.h"

namespace host {

Tracked::Tracked() {
    if (free_slots_.empty()) {
        free_slots_.push_back(generations_.size());
        // Starts at 1, because generation 0 marks an empty ticket.
        generations_.push_back(1);
    }
    const std::uint32_t slot = free_slots_.back();
    free_slots_.pop_back();
    ticket_ = {slot, generations_[slot]};
}

void Tracked::expire() {
    // The destructor expires again; without this test the slot would be freed twice.
    if (!alive())
        return;
    ++generations_[ticket_.slot];
    free_slots_.push_back(ticket_.slot);
}

void throw_empty_reference(const std::type_info& pointer_type) {
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(pointer_type.name(), nullptr, nullptr, nullptr), std::free};
    throw Problem(std::string{"an empty reference was used: "} + (name ? name.get() : pointer_type.name()));
}

}  // namespace host
