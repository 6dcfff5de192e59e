// Holds the embedded pictures; the resource itself is added by the build.
