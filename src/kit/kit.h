// The shared look, with the host under it: the one include that a scene function needs.
#pragma once

#include "host/host.h"
#include "kit/effects.h"
#include "kit/figure.h"
#include "kit/figure3d.h"
#include "kit/palette.h"
#include "kit/reactions.h"
#include "kit/ring_rider.h"
#include "kit/scenery.h"
#include "kit/seaside3d.h"
#include "kit/slide_tube.h"
#include "kit/ui.h"
