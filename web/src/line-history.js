// The lines typed into a text box, walked with Up and Down as a console's
// line editing walks them: Up goes to the line before, Down back towards
// what was being typed, which is kept as it was.

// Gives `input` a history. Returns { remember(line) }: call it with each line
// the box sends; a blank line, or the same as the last, is not kept again.
export function attachLineHistory(input) {
  const lines = [];
  let at = 0;
  let draft = '';
  input.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    if (at === lines.length) draft = input.value;
    at = event.key === 'ArrowUp' ? Math.max(0, at - 1) : Math.min(lines.length, at + 1);
    input.value = at === lines.length ? draft : lines[at];
    input.setSelectionRange(input.value.length, input.value.length);
  });
  return {
    remember(line) {
      if (line.trim() !== '' && lines[lines.length - 1] !== line) lines.push(line);
      at = lines.length;
      draft = '';
    },
  };
}
