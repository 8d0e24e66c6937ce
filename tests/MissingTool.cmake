# The stand-in for a test whose tool is missing: it says which and fails.
message(FATAL_ERROR "${MESSAGE}")
