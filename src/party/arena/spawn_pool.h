// Pickups dropped at named points: a point holds one pickup at most, and is free again when it goes.
#pragma once

#include "host/host.h"

namespace party {

/// A pickup is named after its point, and gives the point back by that name when it is taken or expires.
struct SpawnPool {
    std::vector<host::Ref<host::Object>> SpawnPoints;  ///< every point; their names differ
    std::vector<host::Ref<host::Object>> Points;       ///< the free ones, in order
    std::string PointName;                             ///< of the point drawn last
    host::Clip SpawnSound;                             ///< played at each pickup made, if set

    /// Every point is free.
    void FreeAll() { Points = SpawnPoints; }
    /// Makes `pickup` at a free point drawn at random. Null, and nothing made, if none is free.
    host::Object* Spawn(const host::Template& pickup);
    /// Frees the point of that name. A name that is free already, or no point's, changes nothing.
    void AddPoint(std::string_view name);
};

/// An out-count: how many pickups of a kind are out. It never reads below zero.
struct OutCount {
    int value = 0;

    void add() { ++value; }
    void take() { value = std::max(value - 1, 0); }
    operator int() const { return value; }
};

}  // namespace party
