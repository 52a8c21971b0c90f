# Warnings as errors apply to our own code only; the libraries we build against keep their own settings.
function(bladeguard_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()
