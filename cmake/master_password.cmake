# The password of the logon's master operator. It reaches the compiler through a generated header,
# so that it shows in no command line or build log.
set(TELVINOR_MASTER_PASSWORD "" CACHE STRING
    "Up to 8 ASCII characters; without any, the master operator cannot log on")

string(LENGTH "${TELVINOR_MASTER_PASSWORD}" length)
if(length GREATER 8 OR NOT "${TELVINOR_MASTER_PASSWORD}" MATCHES "^[!-~]*$")
  message(FATAL_ERROR "TELVINOR_MASTER_PASSWORD takes up to 8 ASCII characters and no blanks")
endif()

string(HEX "${TELVINOR_MASTER_PASSWORD}" escaped)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${escaped}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/runtime/logon/configured_password.h
     CONTENT "#define TELVINOR_MASTER_PASSWORD \"@escaped@\"\n" @ONLY)
target_include_directories(runtime_logon PUBLIC ${PROJECT_BINARY_DIR}/generated)
