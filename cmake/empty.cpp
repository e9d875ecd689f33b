// The precompiled headers' host: compiles to nothing.
