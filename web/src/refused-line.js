// A text box that keeps a refused line: the line goes back into the box,
// selected, so that typing replaces it and the arrow keys edit it, and the
// box is marked invalid (aria-invalid) until its text changes. Where the
// reason is shown is the caller's.

// Wires `input`. Returns { refuse(line), accept() }: refuse puts `line`
// back, selected and marked; accept clears the mark.
export function createRefusedLineBox(input) {
  const accept = () => input.removeAttribute('aria-invalid');
  input.addEventListener('input', accept);
  return {
    refuse(line) {
      input.value = line;
      input.setAttribute('aria-invalid', 'true');
      input.select();
    },
    accept,
  };
}
