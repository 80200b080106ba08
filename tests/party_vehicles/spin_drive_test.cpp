/*
 * Checks the drive without a scene: an open gate lets a press stop the turning until the release,
 * and reversing swaps the sense between 1 and 2.
 */
#include "party_vehicles/spin_drive.h"

#include <gtest/gtest.h>

namespace {

using party_vehicles::SpinDrive;

TEST(SpinDrive, APressCountsOnlyThroughAnOpenGateAndARelease_Always) {
    SpinDrive drive;
    EXPECT_FALSE(drive.Press(false));
    EXPECT_TRUE(drive.IsRotation);
    EXPECT_TRUE(drive.Press(true));
    EXPECT_FALSE(drive.IsRotation);
    drive.Release();
    EXPECT_TRUE(drive.IsRotation);
}

TEST(SpinDrive, TwoReversalsRestoreTheFirstSense) {
    SpinDrive drive;
    drive.SetDirection(2);
    // Sense 2 gives the negative speed, sense 1 the same 140 with its sign turned.
    EXPECT_EQ(drive.curSpeed, -140);
    drive.Reverse();
    EXPECT_EQ(drive.RandomSpeed, 1);
    EXPECT_EQ(drive.curSpeed, 140);
    drive.Reverse();
    EXPECT_EQ(drive.RandomSpeed, 2);
    EXPECT_EQ(drive.curSpeed, -140);
}

}  // namespace
