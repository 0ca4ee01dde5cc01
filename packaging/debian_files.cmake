# Run by CPack on the staged tree before it is packed (file(COPY), not file(INSTALL),
# which would put the tree inside itself again): the manual pages compressed
# and the package's copyright and changelog put where Debian keeps them.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(docs ${root}/share/doc/${CPACK_PACKAGE_NAME})

# gzip -9n: the best compression, and no name or time in the header, so the same
# page always gives the same bytes.
function(compress file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endfunction()

file(GLOB_RECURSE pages ${root}/share/man/*)
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    compress(${page})
  endif()
endforeach()

file(COPY ${CPACK_PUCKTALLY_PACKAGING_DIR}/copyright ${CPACK_PUCKTALLY_PACKAGING_DIR}/changelog
  DESTINATION ${docs} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress(${docs}/changelog)
