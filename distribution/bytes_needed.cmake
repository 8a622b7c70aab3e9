# cmake -D archive=<file> -D files=<list> -D source=<record source> -D output=<file> -P this
#
# Writes the installer's record source with the bytes that an installation needs on the target's
# drive: while the archive is unpacked, it and every file that it holds are there at once. Each file
# takes whole blocks, and so do the two directories of the unpacking.

set(block 4096)

function(blocks_of path result)
  file(SIZE ${path} size)
  math(EXPR rounded "(${size} + ${block} - 1) / ${block} * ${block}")
  set(${result} ${rounded} PARENT_SCOPE)
endfunction()

math(EXPR needed "2 * ${block}")
foreach(path ${archive} ${files})
  blocks_of(${path} size)
  math(EXPR needed "${needed} + ${size}")
endforeach()

file(READ ${source} text)
file(WRITE ${output} "${text}\n# Added by the build.\nbytes-needed ${needed}\n")
