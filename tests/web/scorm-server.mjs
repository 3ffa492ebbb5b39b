// A course site's part for the SCORM tests, on 127.0.0.1: serves the
// harness page (scorm-harness.html, which runs scorm-again's API), the
// unpacked course package, and the endpoint scorm-again commits to, which
// keeps every commit and refuses as many as it is told to.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { dirname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const scormAgain = resolve(here, '..', '..', 'node_modules', 'scorm-again', 'dist', 'scorm-again.js');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.xml': 'application/xml' };

// Starts the server on the package unpacked in `packageDir`. Returns
// { origin, commits, requests, refuseCommits(n), close() }: `commits`
// holds each commit's body as parsed, `requests` each path asked for.
export async function startCourseSite(packageDir) {
  const commits = [];
  const requests = [];
  let refusals = 0;
  const send = (response, status, type, body) => {
    response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    response.end(body);
  };
  const serveFile = async (response, path) => {
    try {
      const type = TYPES[path.slice(path.lastIndexOf('.'))] ?? 'application/octet-stream';
      send(response, 200, type, await readFile(path));
    } catch {
      send(response, 404, 'text/plain', 'not found');
    }
  };
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    if (request.method === 'POST' && url.pathname === '/commit') {
      let body = '';
      request.on('data', (chunk) => { body += chunk; });
      request.on('end', () => {
        const refused = refusals > 0;
        if (refused) refusals -= 1;
        else commits.push(JSON.parse(body));
        send(response, 200, 'application/json', JSON.stringify(refused ? { result: false, errorCode: 101 } : { result: true }));
      });
      return;
    }
    if (url.pathname === '/harness.html') return serveFile(response, join(here, 'scorm-harness.html'));
    if (url.pathname === '/scorm-again.js') return serveFile(response, scormAgain);
    if (url.pathname.startsWith('/package/')) {
      const path = normalize(join(packageDir, decodeURIComponent(url.pathname.slice('/package/'.length))));
      if (!path.startsWith(resolve(packageDir) + sep)) return send(response, 403, 'text/plain', 'outside');
      return serveFile(response, path);
    }
    return send(response, 404, 'text/plain', 'not found');
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    commits,
    requests,
    refuseCommits: (n) => { refusals = n; },
    close: () => new Promise((done) => server.close(done)),
  };
}
