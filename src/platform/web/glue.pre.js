// Helpers of the wasm side of the page binding, inside the module's scope.
// A JavaScript text as a NUL-terminated UTF-8 copy on the wasm heap; the caller frees it.
function tycoonNewString(text) {
  const size = lengthBytesUTF8(text) + 1;
  const pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
}
