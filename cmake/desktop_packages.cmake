# The desktop build's libraries, from the system's packages.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
# Debian's SDL2_image config rejects a versioned request; ask without one.
find_package(SDL2_image REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GIF REQUIRED)
find_package(Threads REQUIRED)
