#pragma once

/// Something that the treasure hunt or the sign-in chest gives away.
struct Prize {
    enum Kind { Gold, Diamonds, Lives, Prop, Role, Ride, Pet, FreeHunt };

    Kind kind = Gold;
    /// For a role or a ride: the diamonds that stand in when it is already owned.
    int amount = 1;
    /// Which prop, role or ride; for a pet, its index within `petType`.
    int id = 0;
    int petType = 0;

    void grant() const;
};
