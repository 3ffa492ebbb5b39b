// Saves `blob` as a file named `name`, the browser asking where as it does
// for any download: through a link of the page's own, clicked and removed.
export function saveFile(doc, name, blob) {
  const url = URL.createObjectURL(blob);
  const link = doc.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  doc.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
