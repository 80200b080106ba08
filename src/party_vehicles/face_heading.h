// Keeps a standing figure turned the way its top-down piece is heading.
#pragma once

#include "kit/figure.h"

namespace party_vehicles {

/// On the piece's object; the figure stands upright on a child of it.
class FaceHeading : public host::Component {
public:
    /// `along_right`: the piece heads along its right axis, or else along its up axis.
    FaceHeading(kit::Figure& figure, bool along_right) : figure_(figure), along_right_(along_right) {}

    void on_late_frame() override {
        figure_->head_for(host::xy(along_right_ ? object().right() : object().up()));
    }

private:
    host::Ref<kit::Figure> figure_;
    bool along_right_;
};

}  // namespace party_vehicles
