/*
 * Builds the one bridge holder on the first call to Self.
 */
#include "shell/kinto/AppFace.hpp"

namespace bg {

AppFace& AppFace::Self() {
    static AppFace self;
    return self;
}

} // namespace bg
