# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the program icon made by ico_pack and checks it against the PNG files it came from:
# an icon header (reserved 0, type 1) with one directory entry per PNG, each entry giving the
# image's width and height (256 as 0), 1 plane, 32 bits per pixel for the RGBA images, the PNG's
# length and an offset at which the PNG file stands byte for byte.
#
#   cmake -DICON=program.ico -DIMAGES="a.png;b.png" -P IcoCheck.cmake
file(READ ${ICON} icon HEX)

function(read_le hex at bytes out)  # a little-endian number of BYTES bytes at byte offset AT
    set(value 0)
    math(EXPR last "${bytes} - 1")
    foreach(i RANGE ${last} 0 -1)
        math(EXPR char "(${at} + ${i}) * 2")
        string(SUBSTRING "${hex}" ${char} 2 byte)
        math(EXPR value "${value} * 256 + 0x${byte}")
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

function(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "${ICON}: ${what} is ${actual}, expected ${expected}")
    endif()
endfunction()

list(LENGTH IMAGES count)
read_le("${icon}" 0 2 reserved)
read_le("${icon}" 2 2 type)
read_le("${icon}" 4 2 entries)
expect("the reserved field" ${reserved} 0)
expect("the resource type" ${type} 1)
expect("the image count" ${entries} ${count})

set(index 0)
foreach(png IN LISTS IMAGES)
    file(READ ${png} image HEX)
    string(LENGTH "${image}" image_hex_length)
    math(EXPR image_length "${image_hex_length} / 2")
    # The PNG's own width and height, big-endian in its IHDR chunk at bytes 16 and 20.
    string(SUBSTRING "${image}" 32 8 width_hex)
    string(SUBSTRING "${image}" 40 8 height_hex)
    math(EXPR width "0x${width_hex} % 256")
    math(EXPR height "0x${height_hex} % 256")

    math(EXPR entry "6 + 16 * ${index}")
    math(EXPR at_planes "${entry} + 4")
    math(EXPR at_bits "${entry} + 6")
    math(EXPR at_length "${entry} + 8")
    math(EXPR at_offset "${entry} + 12")
    math(EXPR at_height "${entry} + 1")
    read_le("${icon}" ${entry} 1 entry_width)
    read_le("${icon}" ${at_height} 1 entry_height)
    read_le("${icon}" ${at_planes} 2 planes)
    read_le("${icon}" ${at_bits} 2 bits)
    read_le("${icon}" ${at_length} 4 length)
    read_le("${icon}" ${at_offset} 4 offset)
    expect("the width of image ${index} (${png})" ${entry_width} ${width})
    expect("the height of image ${index} (${png})" ${entry_height} ${height})
    expect("the planes of image ${index}" ${planes} 1)
    expect("the bits per pixel of image ${index}" ${bits} 32)
    expect("the length of image ${index}" ${length} ${image_length})
    math(EXPR hex_offset "${offset} * 2")
    string(SUBSTRING "${icon}" ${hex_offset} ${image_hex_length} payload)
    if(NOT payload STREQUAL image)
        message(FATAL_ERROR "${ICON}: image ${index} at offset ${offset} is not ${png}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()
message(STATUS "${ICON}: ${count} PNG images, each as its file")
