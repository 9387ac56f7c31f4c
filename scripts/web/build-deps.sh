#!/usr/bin/env bash
# Builds the libraries of the web flavour with emscripten from Debian's source packages and
# prints the folder they were installed into. The result is kept under
# ${XDG_CACHE_HOME:-~/.cache}/hueleaf-web/, keyed by a hash of these scripts, the patches, SDL's
# recorded checks and the compiler's version, so a change to any of them builds afresh and an
# unchanged set is reused.
# Only the parts the game links are built: static libraries, no programs, tests or docs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Debian's emscripten finds its JavaScript tools (acorn) among Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="$(nproc)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/hueleaf-web"
key="$( { cat "$here/build-deps.sh" "$here/fetch-sources.sh" "$here/sdl-checks.cmake" "$here"/patches/*;
          emcc --version | head -1; } |
        sha256sum | cut -c1-16)"
prefix="$cache/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

packages=(zlib libpng1.6 pixman cairo freetype libsdl2 libsdl2-ttf libsdl2-mixer sqlite3 simdjson)
sources="$cache/sources"
missing=()
for package in "${packages[@]}"; do
  compgen -G "$sources/${package}_*.orig.tar.*" > /dev/null || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then "$here/fetch-sources.sh" "$sources" "${missing[@]}" >&2; fi
work="$cache/work-$key"
staging="$prefix.partial"
rm -rf "$work" "$staging"
mkdir -p "$work" "$staging"
log="$work/build.log"
echo "Building the web libraries into $prefix (log: $log)" >&2

# The game runs its ad network and uploader on threads, so everything is built for shared memory.
export CFLAGS="-O2 -pthread" CXXFLAGS="-O2 -pthread"
export EM_PKG_CONFIG_PATH="$staging/lib/pkgconfig"
export PKG_CONFIG_PATH="$staging/lib/pkgconfig" PKG_CONFIG_LIBDIR="$staging/lib/pkgconfig"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_PREFIX_PATH="$staging"
              -DCMAKE_FIND_ROOT_PATH="$staging" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS_RELEASE=-O2
              -DCMAKE_CXX_FLAGS_RELEASE=-O2)

# Unpacks the upstream tarball of PACKAGE into the work folder and enters it.
unpack() {
  local tarball
  tarball="$(compgen -G "$sources/${1}_*.orig.tar.*" | grep -v -- '-ft2\|-www\|\.asc$' | head -1)"
  mkdir -p "$work/$1"
  tar -xf "$tarball" -C "$work/$1" --strip-components=1
  cd "$work/$1"
}

step() {
  local name="$1"; shift
  local start=$SECONDS
  if ! ( "$@" ) >> "$log" 2>&1; then
    echo "build-deps: $name failed; the end of $log:" >&2
    tail -40 "$log" >&2
    exit 1
  fi
  echo "  $name: $((SECONDS - start)) s" >&2
}

build_zlib() {
  unpack zlib
  # Its CMake build needs a file the Debian tarball lacks; the configure script is enough.
  emconfigure ./configure --static --prefix="$staging"
  emmake make -j "$jobs" libz.a
  emmake make install-libs install-headers 2>/dev/null || emmake make install
}

build_libpng() {
  unpack libpng1.6
  emcmake cmake -S . -B build "${cmake_common[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=OFF \
    -DZLIB_INCLUDE_DIR="$staging/include" -DZLIB_LIBRARY="$staging/lib/libz.a" -DM_LIBRARY=
  cmake --build build -j "$jobs" --target png_static
  cmake --install build
}

build_pixman() {
  unpack pixman
  cat > cross.ini <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'emstrip'
pkgconfig = 'pkg-config'

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'

[built-in options]
c_args = ['-O2', '-pthread']
EOF
  meson setup build --cross-file cross.ini --prefix="$staging" --libdir=lib --default-library=static \
    --buildtype=release -Doptimization=2 -Ddebug=false -Dloongson-mmi=disabled -Dmmx=disabled \
    -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled \
    -Diwmmxt=disabled -Dmips-dspr2=disabled -Dgnu-inline-asm=disabled -Dtls=disabled -Dopenmp=disabled \
    -Dtimers=false -Dgtk=disabled -Dlibpng=disabled -Dtests=disabled
  ninja -C build -j "$jobs" pixman/libpixman-1.a
  meson install -C build --no-rebuild
}

build_freetype() {
  unpack freetype
  emcmake cmake -S . -B build "${cmake_common[@]}" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_INCLUDE_DIR="$staging/include" -DZLIB_LIBRARY="$staging/lib/libz.a"
  cmake --build build -j "$jobs"
  cmake --install build
}

build_cairo() {
  unpack cairo
  patch -p1 < "$here/patches/cairo-spline-callbacks.patch"
  # The tarball's config.sub predates the emscripten target.
  cp /usr/share/misc/config.sub build/config.sub
  cp /usr/share/misc/config.guess build/config.guess
  ax_cv_c_float_words_bigendian=no CFLAGS="$CFLAGS -DCAIRO_NO_MUTEX=1" \
  emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$staging" --enable-static --disable-shared \
    --disable-xlib --disable-xcb --disable-xlib-xrender --disable-qt --disable-quartz --disable-win32 \
    --disable-os2 --disable-beos --disable-drm --disable-gallium --disable-gl --disable-glesv2 \
    --disable-glesv3 --disable-cogl --disable-directfb --disable-vg --disable-egl --disable-glx --disable-wgl \
    --disable-script --disable-ft --disable-fc --disable-ps --disable-pdf --disable-svg --disable-tee \
    --disable-xml --disable-interpreter --disable-trace --disable-symbol-lookup --disable-gobject \
    --disable-valgrind --disable-full-testing --enable-png --enable-pthread=no
  emmake make -j "$jobs" -C src libcairo.la
  emmake make -C src install-libLTLIBRARIES install-cairoincludeHEADERS install-nodist_cairoincludeHEADERS
  mkdir -p "$staging/lib/pkgconfig"
  cp src/cairo.pc "$staging/lib/pkgconfig/"
}

build_sdl2() {
  unpack libsdl2
  # SDL's configure checks, recorded for this compiler: otherwise they take minutes.
  local checks=()
  if [ "$(emcc --version | head -1)" = "$(sed -n 's/^# emcc: //p' "$here/sdl-checks.cmake")" ]; then
    checks=(-C "$here/sdl-checks.cmake")
  fi
  emcmake cmake "${checks[@]}" -S . -B build "${cmake_common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  cmake --build build -j "$jobs"
  cmake --install build
}

build_sdl2_ttf() {
  unpack libsdl2-ttf
  emcmake cmake -S . -B build "${cmake_common[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$staging/lib/cmake/SDL2" -DFreetype_DIR="$staging/lib/cmake/freetype" \
    -DFREETYPE_INCLUDE_DIRS="$staging/include/freetype2" -DFREETYPE_LIBRARY="$staging/lib/libfreetype.a"
  cmake --build build -j "$jobs"
  cmake --install build
}

build_sdl2_mixer() {
  unpack libsdl2-mixer
  # Only WAV: the game's sounds are synthesised into WAV files.
  emcmake cmake -S . -B build "${cmake_common[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2_DIR="$staging/lib/cmake/SDL2"
  cmake --build build -j "$jobs"
  cmake --install build
}

build_sqlite() {
  unpack sqlite3
  # The amalgamation is generated by host programs (and tclsh); only it is compiled for the web.
  mkdir -p host && cd host
  ../configure --disable-tcl > /dev/null
  make -j "$jobs" sqlite3.c
  emcc $CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  emar rcs "$staging/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$staging/include/"
}

build_simdjson() {
  unpack simdjson
  em++ $CXXFLAGS -std=c++17 -c singleheader/simdjson.cpp -o simdjson.o
  emar rcs "$staging/lib/libsimdjson.a" simdjson.o
  cp singleheader/simdjson.h "$staging/include/"
}

step zlib build_zlib
step libpng build_libpng
step pixman build_pixman
step freetype build_freetype
step cairo build_cairo
step SDL2 build_sdl2
step SDL2_ttf build_sdl2_ttf
step SDL2_mixer build_sdl2_mixer
step sqlite build_sqlite
step simdjson build_simdjson
# The JSON library is header-only: Debian's headers serve every target.
cp -r /usr/include/nlohmann "$staging/include/"
touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
rm -rf "$work"
# Prefixes of changed scripts, and what interrupted builds left, are of no further use.
find "$cache" -maxdepth 1 \( -name 'prefix-*' -o -name 'work-*' \) ! -name "prefix-$key" -exec rm -rf {} +
echo "$prefix"
